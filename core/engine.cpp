#include "core/engine.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "core/currency_conversion.h"
#include "core/number_text.h"

namespace monvirta {
namespace {

// The amount rounded to the double that is stored; nullopt when there is no amount or it
// lies beyond the double range.
std::optional<double> Stored(const std::optional<Extended>& amount) {
  if (!amount) return std::nullopt;
  return RoundToDouble(*amount);
}

// Sets `shown` to `text` unless the field shows that already.
void ShowText(std::optional<std::string>& shown, std::string_view showing, std::string text) {
  if (text != showing) shown = std::move(text);
}

}  // namespace

std::optional<double> WindowConversion(Field driving, const Extended& amount) {
  return Stored(driving == Field::Euro ? Multiply(amount, kConversionRate)
                                       : Divide(amount, kConversionRate));
}

void ConversionEngine::Entered(Field field) {
  entered_ = field;
}

EditResult ConversionEngine::Edited(Field field, std::string_view text,
                                    std::string_view other_text) {
  EditResult result;
  if (std::find_if_not(text.begin(), text.end(), IsAllowedCharacter) != text.end()) {
    std::string& cleaned = result.cleaned_text.emplace();
    std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned), IsAllowedCharacter);
    text = cleaned;
  }
  const bool driving = field == entered_.value_or(Field::Peseta);
  if (driving && !Convert(field, text, other_text, result)) return result;
  ShowHint(OtherThan(field), result);
  ShowHint(field, result);
  return result;
}

std::optional<ConversionEngine::Converted> ConversionEngine::ConvertedFrom(
    Field driving, std::string_view text, const Extended& amount) const {
  if (national_->code == kPeseta.code) {
    const std::optional<double> value = WindowConversion(driving, amount);
    if (!value) return std::nullopt;
    // Euros are shown to the cent, pesetas to the unit.
    NumberPattern pattern = driving == Field::Euro ? kPesetaPattern : kEuroPattern;
    pattern.large = large_;
    return Converted{*value, FormatAmount(pattern, *value)};
  }
  const std::optional<TypedAmount> typed = ReadTypedAmount(text);
  const Currency& from = driving == Field::Euro ? kEuro : *national_;
  const Currency& to = driving == Field::Euro ? *national_ : kEuro;
  const std::optional<ExactAmount> exact =
      typed ? CurrencyConversion(from, to, std::nullopt).Convert(*typed) : std::nullopt;
  if (!exact) return std::nullopt;
  const double value = HintValue(*exact);
  if (!std::isfinite(value)) return std::nullopt;
  NumberPattern pattern = PatternOf(to);
  pattern.large = large_;
  std::string converted;
  AppendConvertedText(converted, *exact, pattern);
  return Converted{value, std::move(converted)};
}

double& ConversionEngine::ValueOf(Field field) {
  return field == Field::Euro ? euro_value_ : peseta_value_;
}

bool ConversionEngine::Convert(Field driving, std::string_view text, std::string_view other_text,
                               EditResult& result) {
  const Field driven = OtherThan(driving);
  const std::optional<Extended> amount = ParseAmount(text);
  std::optional<Converted> converted =
      amount ? ConvertedFrom(driving, text, *amount) : std::nullopt;
  // Pesetas beyond the double range can convert into euros that fit: the typed amount
  // fails on its own.
  const std::optional<double> typed = converted ? Stored(amount) : std::nullopt;
  if (!converted || !typed) {
    euro_value_ = 0;
    peseta_value_ = 0;
    // The hints show the zeroes once the other field loses a text, or when only the typed
    // amount failed; an other field that was already empty leaves them as they were.
    const bool emptied = !other_text.empty();
    if (emptied) result.other_text.emplace();
    return emptied || converted.has_value();
  }
  ValueOf(driving) = *typed;
  ValueOf(driven) = converted->value;
  ShowText(result.other_text, other_text, std::move(converted->text));
  return true;
}

void ConversionEngine::ShowHint(Field field, EditResult& result) const {
  if (!hints_shown_) return;
  (field == Field::Euro ? result.euro_hint : result.peseta_hint) =
      FullPrecisionText(field == Field::Euro ? euro_value_ : peseta_value_);
}

}  // namespace monvirta
