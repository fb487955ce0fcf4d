#include "core/engine.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/number_text.h"

namespace monvirta {
namespace {

// The amount rounded to the double that is stored; nullopt when there is no amount or it
// lies beyond the double range.
std::optional<double> Stored(const std::optional<Extended>& amount) {
  if (!amount) return std::nullopt;
  return RoundToDouble(*amount);
}

// Whether each byte is one of kAllowedCharacters: a look-up per character rather than a
// search.
constexpr auto kAllowedBytes = [] {
  std::array<bool, 256> allowed{};
  for (const char c : kAllowedCharacters) allowed[static_cast<unsigned char>(c)] = true;
  return allowed;
}();

// Euros are shown to the cent, pesetas to the unit.
NumberPattern PatternOf(Field field) {
  return field == Field::Euro ? kEuroPattern : kPesetaPattern;
}

// The driving amount in the other field's currency, rounded only once, to a double.
std::optional<double> ConvertedFrom(Field driving, const Extended& amount) {
  return Stored(driving == Field::Euro ? Multiply(amount, kConversionRate)
                                       : Divide(amount, kConversionRate));
}

}  // namespace

ConversionEngine::ConversionEngine(AmountField& euro_field, AmountField& peseta_field)
    : euro_field_(euro_field), peseta_field_(peseta_field) {}

void ConversionEngine::Entered(Field field) {
  entered_ = field;
}

void ConversionEngine::Changed(Field field) {
  if (writing_) {
    // The engine's own text: already clean or formatted, and converted from.
    FieldOf(field).SetCaretAtEnd();
    return;
  }
  KeepAllowedCharacters(field);
  const bool driving = field == entered_.value_or(Field::Peseta);
  if (driving && !Convert(field)) return;
  ShowHint(OtherThan(field));
  ShowHint(field);
}

void ConversionEngine::KeepAllowedCharacters(Field field) {
  AmountField& edited = FieldOf(field);
  std::string text = edited.Text();
  const auto removed =
      std::erase_if(text, [](char c) { return !kAllowedBytes[static_cast<unsigned char>(c)]; });
  if (removed > 0) Write(edited, text);
  edited.SetCaretAtEnd();
}

AmountField& ConversionEngine::FieldOf(Field field) const {
  return field == Field::Euro ? euro_field_ : peseta_field_;
}

double& ConversionEngine::ValueOf(Field field) {
  return field == Field::Euro ? euro_value_ : peseta_value_;
}

bool ConversionEngine::Convert(Field driving) {
  const Field driven = OtherThan(driving);
  AmountField& driven_field = FieldOf(driven);
  const std::optional<Extended> amount = ParseAmount(FieldOf(driving).Text());
  const std::optional<double> converted = amount ? ConvertedFrom(driving, *amount) : std::nullopt;
  // Pesetas beyond the double range can convert into euros that fit: the typed amount
  // fails on its own.
  const std::optional<double> typed = converted ? Stored(amount) : std::nullopt;
  if (!converted || !typed) {
    euro_value_ = 0;
    peseta_value_ = 0;
    // The hints show the zeroes once the other field loses a text, or when only the typed
    // amount failed; an other field that was already empty leaves them as they were.
    const bool emptied = !driven_field.Text().empty();
    Write(driven_field, "");
    return emptied || converted.has_value();
  }
  ValueOf(driving) = *typed;
  ValueOf(driven) = *converted;
  Write(driven_field, FormatAmount(PatternOf(driven), *converted));
  return true;
}

void ConversionEngine::ShowHint(Field field) {
  AmountField& shown = FieldOf(field);
  if (shown.ShowsHint()) shown.SetHint(FullPrecisionText(ValueOf(field)));
}

void ConversionEngine::Write(AmountField& field, std::string_view text) {
  // Restored even if the field throws, so that later user edits are still cleaned.
  const bool saved = std::exchange(writing_, true);
  struct Restore {
    bool& flag;
    bool saved;
    ~Restore() { flag = saved; }
  } restore{writing_, saved};
  field.SetText(text);
}

}  // namespace monvirta
