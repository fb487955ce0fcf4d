// The two-way conversion between the euro field and the peseta field.
//
// The window owns two amount fields and forwards their entered and changed events to the
// engine's handlers; the engine cleans, parses, converts and writes back through
// AmountField alone, so the same code drives a Win32 edit, a Qt line edit or a test double.
#pragma once

#include <string>
#include <string_view>

#include "core/extended.h"

namespace monvirta {

// A single-line text field as the engine sees it.
class AmountField {
 public:
  virtual ~AmountField() = default;
  virtual std::string Text() const = 0;
  // Must raise the field's changed event synchronously, before returning, when the new
  // text differs from the current one, and nothing at all when it is equal.
  virtual void SetText(std::string_view text) = 0;
  virtual void SetHint(std::string_view hint) = 0;
  // False for a field whose hint nobody sees: the engine then neither formats nor sets it.
  virtual bool ShowsHint() const { return true; }
  // Caret after the last character, nothing selected.
  virtual void SetCaretAtEnd() = 0;
};

// 166.386 pesetas per euro, the nearest extended value.
extern const Extended CONVERSION_RATE;

class ConversionEngine {
 public:
  ConversionEngine(AmountField& txtEuro, AmountField& txtPta);
  ConversionEngine(const ConversionEngine&) = delete;
  ConversionEngine& operator=(const ConversionEngine&) = delete;

  void txtEuroEnter();
  void txtPtaEnter();
  void txtEuroChange();
  void txtPtaChange();

  // Keeps only ALLOWED_CHARS of the field's text and puts the caret at the end. The text
  // the engine itself writes into the driven field is left as formatted.
  void Filtro(AmountField& field);

  bool EuroEntered() const { return EuroEntered_; }
  double EuroValue() const { return EuroValue_; }
  double PtaValue() const { return PtaValue_; }

 private:
  AmountField& txtEuro_;
  AmountField& txtPta_;
  bool EuroEntered_ = false;
  double EuroValue_ = 0;
  double PtaValue_ = 0;
  // Set while the engine writes its formatted result into the driven field.
  bool writing_driven_field_ = false;

  // The guarded blocks: false when the driving text does not parse or an amount does not
  // fit a double.
  bool ConvertEurosToPesetas();
  bool ConvertPesetasToEuros();
  void AbandonConversion(AmountField& driven);
  void ShowHint(AmountField& field, double value);
  void WriteDrivenField(AmountField& driven, std::string_view text);
};

}  // namespace monvirta
