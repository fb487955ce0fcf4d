/*
 * Typing, pasting and erasing change a field's text and pass through its Edited to the window,
 * which gives both texts to the engine and puts the texts and hints it returns into the fields.
 * The engine's texts arrive by Show, which does not call the engine, so an answer cannot set off
 * another conversion.
 */
#include "tests/support/simulated_window.h"

#include <algorithm>
#include <utility>

namespace monvirta {

void SimulatedField::Focus() {
  caret_ = 0;
  selection_length_ = text_.size();
  window_.engine_.Entered(field_);
}

void SimulatedField::PressEnd() {
  caret_ = text_.size();
  selection_length_ = 0;
}

void SimulatedField::PlaceCaret(size_t position, size_t selected) {
  caret_ = std::min(position, text_.size());
  selection_length_ = std::min(selected, text_.size() - caret_);
}

void SimulatedField::Paste(std::string_view pasted) {
  std::string edited = text_;
  edited.replace(caret_, selection_length_, pasted);
  // A paste that leaves the text equal, such as "5" over a selected "5", is no change: the engine
  // is not called and the selection stays.
  if (edited == text_) return;
  text_ = std::move(edited);
  Edited(caret_ + pasted.size());
}

void SimulatedField::Backspace() {
  if (selection_length_ == 0 && caret_ == 0) return;
  const size_t start = selection_length_ > 0 ? caret_ : caret_ - 1;
  text_.erase(start, selection_length_ > 0 ? selection_length_ : 1);
  Edited(start);
}

void SimulatedField::SetHint(std::string_view hint) {
  hint_.assign(hint);
  if (on_record) on_record(Event::kHint, hint_);
}

void SimulatedField::Edited(size_t caret) {
  caret_ = caret;
  selection_length_ = 0;
  ++changes_;
  if (on_record) on_record(Event::kChanged, text_);
  window_.Edited(field_);
}

void SimulatedField::Show(std::string text) {
  text_ = std::move(text);
  ++changes_;
  if (on_record) on_record(Event::kChanged, text_);
  PressEnd();
}

void SimulatedWindow::Edited(Field field) {
  SimulatedField& edited = FieldOf(field);
  SimulatedField& other = FieldOf(OtherThan(field));
  EditResult result = engine_.Edited(field, edited.text_, other.text_);
  if (result.cleaned_text) edited.Show(std::move(*result.cleaned_text));
  // The caret ends after the text even when no cleaned text came back and the edit was in the
  // middle.
  edited.PressEnd();
  if (result.other_text) other.Show(std::move(*result.other_text));
  std::optional<std::string>& other_hint =
      field == Field::Euro ? result.peseta_hint : result.euro_hint;
  std::optional<std::string>& edited_hint =
      field == Field::Euro ? result.euro_hint : result.peseta_hint;
  // Hints follow both texts, the other field's first, and on_record hears them in that order.
  if (other_hint) other.SetHint(*other_hint);
  if (edited_hint) edited.SetHint(*edited_hint);
}

}  // namespace monvirta
