// The two-way conversion between the euro field and the peseta field.
//
// The window owns two amount fields and forwards their entered and changed events to the
// engine; the engine cleans, parses, converts and writes back through AmountField alone,
// so the same code drives a Win32 edit, a Qt line edit or a test double.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/extended.h"
#include "core/field.h"

namespace monvirta {

// A single-line text field as the engine sees it.
class AmountField {
 public:
  virtual ~AmountField() = default;
  virtual std::string Text() const = 0;
  // Must raise the field's changed event synchronously, before returning, when the new
  // text differs from the current one, and nothing at all when it is equal: the engine
  // tells its own assignments from the user's edits by the event arriving inside them.
  virtual void SetText(std::string_view text) = 0;
  virtual void SetHint(std::string_view hint) = 0;
  // False for a field whose hint nobody sees: the engine then neither formats nor sets it.
  virtual bool ShowsHint() const { return true; }
  // Caret after the last character, nothing selected.
  virtual void SetCaretAtEnd() = 0;
};

// 166.386 pesetas per euro, the nearest extended value.
extern const Extended kConversionRate;

class ConversionEngine {
 public:
  ConversionEngine(AmountField& euro_field, AmountField& peseta_field);
  ConversionEngine(const ConversionEngine&) = delete;
  ConversionEngine& operator=(const ConversionEngine&) = delete;

  // The user moved into the field: from now on its edits drive the other one.
  void Entered(Field field);
  // The field's text changed. The user's edit is cleaned and, in the driving field,
  // converted once into the other field; then both hints show the new values. The
  // engine's own assignments come back here through the toolkit and only put that field's
  // caret at the end: the formatted text in the driven field keeps its separators.
  void Changed(Field field);

  // Keeps only kAllowedCharacters of the field's text and puts the caret at the end.
  void KeepAllowedCharacters(Field field);

  // The field entered last; nullopt before the first, when the peseta field drives.
  std::optional<Field> EnteredField() const { return entered_; }
  double EuroValue() const { return euro_value_; }
  double PesetaValue() const { return peseta_value_; }

 private:
  AmountField& FieldOf(Field field) const;
  double& ValueOf(Field field);
  // Whether the hints are to show the values now held.
  bool Convert(Field driving);
  void ShowHint(Field field);
  void Write(AmountField& field, std::string_view text);

  AmountField& euro_field_;
  AmountField& peseta_field_;
  std::optional<Field> entered_;
  double euro_value_ = 0;
  double peseta_value_ = 0;
  // Set while the engine assigns a text, whose changed event then comes back nested.
  bool writing_ = false;
};

}  // namespace monvirta
