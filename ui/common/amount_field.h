// One of the converter window's two amount fields, as the behaviour sees it.
//
// The toolkit forwards the field's changed event, raised by the user's edits, to
// ConverterBehaviour::FieldChanged; the behaviour hands the text to the engine and shows
// what it returns through SetText, SetCaretAtEnd and SetHint. SetText raises no changed
// event, so that what the engine computed never comes back as an edit.
#pragma once

#include <string>
#include <string_view>

namespace monvirta {

class AmountField {
 public:
  virtual std::string Text() const = 0;
  // The field shows `text`, without raising its changed event.
  virtual void SetText(std::string_view text) = 0;
  virtual void SetHint(std::string_view hint) = 0;
  // Caret after the last character, nothing selected.
  virtual void SetCaretAtEnd() = 0;

 protected:
  ~AmountField() = default;
};

}  // namespace monvirta
