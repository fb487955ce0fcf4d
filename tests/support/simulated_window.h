// The converter window's two fields without a screen, wired to the engine as every view
// wires them: what the engine tests and the engine fuzzer type into.
//
// Each field behaves like a single-line edit control: focus arriving by keyboard selects
// the whole text; a typed key or a paste replaces the selection and leaves the caret after
// it. Every change of a field's text by the user goes to the engine once, and the window
// shows what the engine returns without taking it for an edit.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/engine.h"

namespace monvirta {

class SimulatedWindow;

class SimulatedField {
 public:
  // What the recording hook hears: a new text (the user's or the engine's), or a hint.
  enum class Event { kChanged, kHint };

  // Optional; lets a test see the order of changes and hints across both fields.
  std::function<void(Event, std::string_view)> on_record;

  // Focus arriving by keyboard: the whole text is selected, then the field is entered.
  void Focus();
  void PressEnd();
  // Caret at `position` with `selected` characters after it, both cut to the text.
  void PlaceCaret(size_t position, size_t selected = 0);
  void Type(char key) { Paste(std::string_view(&key, 1)); }
  void Paste(std::string_view pasted);
  void Backspace();
  // A hint set by the test, as one shown before.
  void SetHint(std::string_view hint);

  const std::string& text() const { return text_; }
  const std::string& hint() const { return hint_; }
  size_t caret() const { return caret_; }
  size_t selection_length() const { return selection_length_; }
  // How many times the text has changed, by the user or by the engine.
  int changes() const { return changes_; }

 private:
  friend class SimulatedWindow;
  SimulatedField(SimulatedWindow& window, Field field) : window_(window), field_(field) {}

  // The user changed the text: places the caret, records it and hands it to the engine.
  void Edited(size_t caret);
  // The engine's text, with the caret after it.
  void Show(std::string text);

  SimulatedWindow& window_;
  Field field_;
  std::string text_;
  std::string hint_;
  size_t caret_ = 0;
  size_t selection_length_ = 0;
  int changes_ = 0;
};

class SimulatedWindow {
 public:
  explicit SimulatedWindow(ConversionEngine::Hints hints = ConversionEngine::Hints::kShown)
      : engine_(hints) {}
  SimulatedWindow(const SimulatedWindow&) = delete;
  SimulatedWindow& operator=(const SimulatedWindow&) = delete;

  SimulatedField euro{*this, Field::Euro};
  SimulatedField pta{*this, Field::Peseta};

  // The field entered last, as the engine holds it.
  std::optional<Field> EnteredField() const { return engine_.EnteredField(); }

 private:
  friend class SimulatedField;
  SimulatedField& FieldOf(Field field) { return field == Field::Euro ? euro : pta; }
  void Edited(Field field);

  ConversionEngine engine_;
};

}  // namespace monvirta
