// The two-way conversion between the euro field and the national field, in pesetas unless
// another national currency is chosen.
//
// The engine is a function of the edit: a view hands it the edited field and its new text
// and shows what it returns, with its own change notification held back, so that nothing
// it shows comes back as an edit. The engine keeps only the two values and the field
// entered last, so the same code serves a Win32 edit, a Qt line edit, the page and
// monvirta-calc.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/currency.h"
#include "core/extended.h"
#include "core/field.h"
#include "core/number_text.h"

namespace monvirta {

// 166.386 pesetas per euro, the nearest extended value.
extern const Extended kConversionRate;

// The window's conversion between the euro and the peseta: `amount` typed into the
// `driving` field, converted into the other field's currency and rounded only once, to the
// double that field stores; nullopt beyond the double range. 1 € → 166.386 Pta.
std::optional<double> WindowConversion(Field driving, const Extended& amount);

// What the two fields show after an edit; whatever is nullopt stays as it is. The edited
// field's caret goes after its last character, and a field given a new text shows it with
// the caret after its last character: {cleaned nullopt, other "166", hints "1" and
// "166,386"} after typing "1" into the entered euro field.
struct EditResult {
  // The edited text without the characters an amount never holds, where it had any.
  std::optional<std::string> cleaned_text;
  // The other field's new text, where it differs from the one it showed.
  std::optional<std::string> other_text;
  // Each field's hint, the full-precision text of its value; only where hints are shown.
  std::optional<std::string> euro_hint;
  std::optional<std::string> peseta_hint;
};

class ConversionEngine {
 public:
  // Whether the fields have hints. Fields without them (monvirta-calc unless it prints the
  // hints) spare the engine formatting hints nobody reads.
  enum class Hints { kShown, kNone };

  // `large`: how the driven field writes amounts from 10^18 of its last place on; the
  // window's fields use the general form, monvirta-calc writes them in full to read back.
  explicit ConversionEngine(Hints hints = Hints::kShown,
                            LargeAmounts large = LargeAmounts::kGeneralForm)
      : hints_shown_(hints == Hints::kShown), large_(large) {}

  // The user moved into the field: from now on its edits drive the other one.
  void Entered(Field field);
  // The user changed the field's text to `text`; the other field shows `other_text`. The
  // text is cleaned and, in the driving field, converted once into the other field; then
  // both hints show the new values.
  EditResult Edited(Field field, std::string_view text, std::string_view other_text);

  // The national field's currency from the next edit on: the peseta, whose conversion is the
  // desktop window's, or any other of kLegacyCurrencies, converted exactly by
  // core/currency_conversion.h and shown with its own decimals.
  void SetNationalCurrency(const Currency& national) { national_ = &national; }
  const Currency& NationalCurrency() const { return *national_; }

  // The field entered last; nullopt before the first, when the peseta field drives.
  std::optional<Field> EnteredField() const { return entered_; }

 private:
  // The driving amount in the other field's currency: its value and its text.
  struct Converted {
    double value;
    std::string text;
  };
  std::optional<Converted> ConvertedFrom(Field driving, std::string_view text,
                                         const Extended& amount) const;
  double& ValueOf(Field field);
  // Converts the driving field's amount and says what the other field shows; whether the
  // hints are to show the values now held.
  bool Convert(Field driving, std::string_view text, std::string_view other_text,
               EditResult& result);
  void ShowHint(Field field, EditResult& result) const;

  bool hints_shown_;
  LargeAmounts large_;
  const Currency* national_ = &kPeseta;
  std::optional<Field> entered_;
  double euro_value_ = 0;
  double peseta_value_ = 0;
};

}  // namespace monvirta
