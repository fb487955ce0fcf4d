// A single-line edit control without a screen: what the engine tests, the engine fuzzer
// and monvirta-calc drive the engine through.
//
// Like a Win32 edit, assigning a text puts the caret at the start, and the changed event
// fires synchronously only when the text differs. Focus arriving by keyboard selects the
// whole text; a typed key or a paste replaces the selection and leaves the caret after it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/engine.h"

namespace monvirta {

class SimulatedField final : public AmountField {
 public:
  // What the recording hook hears: a new text (before its changed event fires) or a hint.
  enum class Event { kChanged, kHint };
  // Whether the field has a hint. A field without one (as monvirta-calc uses unless the
  // hints are printed) spares the engine formatting hints nobody reads.
  enum class Hint { kShown, kNone };

  explicit SimulatedField(Hint hint = Hint::kShown) : shows_hint_(hint == Hint::kShown) {}

  std::function<void()> on_entered;
  std::function<void()> on_changed;
  // Optional; lets a test see the order of changes and hints across both fields.
  std::function<void(Event, std::string_view)> on_record;

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  void SetHint(std::string_view hint) override;
  bool ShowsHint() const override { return shows_hint_; }
  void SetCaretAtEnd() override;

  // Focus arriving by keyboard: the whole text is selected, then the entered event.
  void Focus();
  void PressEnd() { SetCaretAtEnd(); }
  // Caret at `position` with `selected` characters after it, both cut to the text.
  void PlaceCaret(size_t position, size_t selected = 0);
  void Type(char key) { Paste(std::string_view(&key, 1)); }
  void Paste(std::string_view pasted);
  void Backspace();
  // Empty text and hint, caret at the start, as in a window just opened; raises nothing.
  void Clear();

  const std::string& text() const { return text_; }
  const std::string& hint() const { return hint_; }
  size_t caret() const { return caret_; }
  size_t selection_length() const { return selection_length_; }
  // How many times the text has changed.
  int changes() const { return changes_; }

 private:
  // The text has just changed: places the caret, then records and raises the event.
  void Changed(size_t caret);

  bool shows_hint_;
  std::string text_;
  std::string hint_;
  size_t caret_ = 0;
  size_t selection_length_ = 0;
  int changes_ = 0;
  // Holds an edit while it is being formed, so that a long run of edits reuses its storage.
  std::string edited_;
};

}  // namespace monvirta
