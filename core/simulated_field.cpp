/*
 * Models an edit control's text, caret and selection, counted in bytes, and reports edits through
 * the hooks. SetText, Paste and Backspace end in Changed when the text differs, whereas hints,
 * caret moves and Clear leave the change count alone.
 */
#include "core/simulated_field.h"

#include <algorithm>
#include <utility>

namespace monvirta {

void SimulatedField::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  Changed(0);
}

void SimulatedField::SetHint(std::string_view hint) {
  hint_.assign(hint);
  if (on_record) on_record(Event::kHint, hint_);
}

void SimulatedField::SetCaretAtEnd() {
  caret_ = text_.size();
  selection_length_ = 0;
}

void SimulatedField::Focus() {
  caret_ = 0;
  selection_length_ = text_.size();
  if (on_entered) on_entered();
}

void SimulatedField::PlaceCaret(size_t position, size_t selected) {
  caret_ = std::min(position, text_.size());
  // caret_ is already cut to the text, so the subtraction cannot wrap.
  selection_length_ = std::min(selected, text_.size() - caret_);
}

void SimulatedField::Paste(std::string_view pasted) {
  if (selection_length_ == text_.size()) {
    // The whole text is replaced, as after Focus: nothing of it needs copying first.
    edited_.assign(pasted);
  } else {
    edited_.assign(text_);
    edited_.replace(caret_, selection_length_, pasted);
  }
  if (edited_ == text_) return;
  // Swapping leaves the old text's storage in edited_ for the next paste.
  std::swap(edited_, text_);
  Changed(caret_ + pasted.size());
}

void SimulatedField::Backspace() {
  if (selection_length_ == 0 && caret_ == 0) return;
  const size_t start = selection_length_ > 0 ? caret_ : caret_ - 1;
  text_.erase(start, selection_length_ > 0 ? selection_length_ : 1);
  Changed(start);
}

void SimulatedField::Clear() {
  text_.clear();
  hint_.clear();
  caret_ = 0;
  selection_length_ = 0;
}

void SimulatedField::Changed(size_t caret) {
  // State is settled before the hooks run, so a handler may read it or call SetCaretAtEnd without
  // being overwritten afterwards.
  caret_ = caret;
  selection_length_ = 0;
  ++changes_;
  if (on_record) on_record(Event::kChanged, text_);
  if (on_changed) on_changed();
}

}  // namespace monvirta
