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

// Whether each byte is one of ALLOWED_CHARS: a look-up per character rather than a search.
constexpr auto kAllowedBytes = [] {
  std::array<bool, 256> allowed{};
  for (const char c : ALLOWED_CHARS) allowed[static_cast<unsigned char>(c)] = true;
  return allowed;
}();

}  // namespace

ConversionEngine::ConversionEngine(AmountField& txtEuro, AmountField& txtPta)
    : txtEuro_(txtEuro), txtPta_(txtPta) {}

void ConversionEngine::txtEuroEnter() {
  EuroEntered_ = true;
}

void ConversionEngine::txtPtaEnter() {
  EuroEntered_ = false;
}

void ConversionEngine::txtEuroChange() {
  Filtro(txtEuro_);
  if (EuroEntered_ && !ConvertEurosToPesetas()) {
    AbandonConversion(txtPta_);
    return;
  }
  ShowHint(txtPta_, PtaValue_);
  ShowHint(txtEuro_, EuroValue_);
}

void ConversionEngine::txtPtaChange() {
  Filtro(txtPta_);
  if (!EuroEntered_ && !ConvertPesetasToEuros()) {
    AbandonConversion(txtEuro_);
    return;
  }
  ShowHint(txtEuro_, EuroValue_);
  ShowHint(txtPta_, PtaValue_);
}

void ConversionEngine::Filtro(AmountField& field) {
  // The formatted result may hold the locale's own thousands separator or an exponent;
  // removing them would show a different number.
  if (!writing_driven_field_) {
    std::string text = field.Text();
    std::erase_if(text, [](char c) { return !kAllowedBytes[static_cast<unsigned char>(c)]; });
    // Raises this field's changed event again, nested, when something was removed.
    field.SetText(text);
  }
  field.SetCaretAtEnd();
}

// The typed amount is stored only after the nested handler has run, as the parse of a text
// that has not changed meanwhile; the product is rounded to a double only once.
bool ConversionEngine::ConvertEurosToPesetas() {
  const std::optional<Extended> euros = ParseAmount(txtEuro_.Text());
  if (!euros) return false;
  const std::optional<double> pesetas = Stored(Multiply(*euros, CONVERSION_RATE));
  if (!pesetas) return false;
  PtaValue_ = *pesetas;
  // Runs the peseta handler nested, which refreshes the hints with the old EuroValue.
  WriteDrivenField(txtPta_, FormatAmount(PESETA_PATTERN, PtaValue_));
  const std::optional<double> typed = Stored(euros);
  if (!typed) return false;
  EuroValue_ = *typed;
  return true;
}

bool ConversionEngine::ConvertPesetasToEuros() {
  const std::optional<Extended> pesetas = ParseAmount(txtPta_.Text());
  if (!pesetas) return false;
  const std::optional<double> euros = Stored(Divide(*pesetas, CONVERSION_RATE));
  if (!euros) return false;
  EuroValue_ = *euros;
  WriteDrivenField(txtEuro_, FormatAmount(EURO_PATTERN, EuroValue_));
  // Fails for pesetas beyond the double range even though their euros fit.
  const std::optional<double> typed = Stored(pesetas);
  if (!typed) return false;
  PtaValue_ = *typed;
  return true;
}

void ConversionEngine::AbandonConversion(AmountField& driven) {
  EuroValue_ = 0;
  PtaValue_ = 0;
  WriteDrivenField(driven, "");
}

void ConversionEngine::ShowHint(AmountField& field, double value) {
  if (field.ShowsHint()) field.SetHint(FullPrecisionText(value));
}

void ConversionEngine::WriteDrivenField(AmountField& driven, std::string_view text) {
  // Restored even if the field throws, so that later user edits are still cleaned.
  const bool saved = std::exchange(writing_driven_field_, true);
  struct Restore {
    bool& flag;
    bool saved;
    ~Restore() { flag = saved; }
  } restore{writing_driven_field_, saved};
  driven.SetText(text);
}

}  // namespace monvirta
