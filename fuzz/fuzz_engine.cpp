// The engine under any sequence of focus moves, keys, pastes, deletions and separator
// changes. After each edit the edited field holds only the allowed characters with the
// caret at its end, and either the conversion is whole (display and hints agree with the
// rules) or it failed cleanly (other field empty, hints zero or kept); the other field was
// written and each hint set at most once. A twin window whose fields show no hint gets the
// same edits and must show the same texts.
#include <cstdint>
#include <optional>
#include <string>

#include "core/engine.h"
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "tests/support/simulated_window.h"

namespace monvirta::fuzz {
namespace {

struct Window {
  explicit Window(ConversionEngine::Hints hints) : fields(hints) {
    euro.on_record = [this](SimulatedField::Event event, std::string_view) {
      if (event == SimulatedField::Event::kHint) ++euro_hints;
    };
    pta.on_record = [this](SimulatedField::Event event, std::string_view) {
      if (event == SimulatedField::Event::kHint) ++pta_hints;
    };
  }
  SimulatedWindow fields;
  SimulatedField& euro = fields.euro;
  SimulatedField& pta = fields.pta;
  int euro_hints = 0;
  int pta_hints = 0;
};

// What one edit did at most: the edited field changed by the user and once more by
// cleaning, the other field written once, each hint set once.
struct Counts {
  explicit Counts(const Window& window, bool euro_edited)
      : edited_changes((euro_edited ? window.euro : window.pta).changes()),
        other_changes((euro_edited ? window.pta : window.euro).changes()),
        euro_hints(window.euro_hints),
        pta_hints(window.pta_hints) {}
  int edited_changes;
  int other_changes;
  int euro_hints;
  int pta_hints;
};

void CheckOneConversion(const Counts& before, const Counts& after) {
  Require(after.edited_changes - before.edited_changes <= 2,
          "the edited field changed more than by the edit and its cleaning");
  Require(after.other_changes - before.other_changes <= 1,
          "the other field was written more than once");
  Require(after.euro_hints - before.euro_hints <= 1 && after.pta_hints - before.pta_hints <= 1,
          "a hint was set more than once");
}

// What the rules make of the edited text, worked out here step by step: the typed amount
// and the converted one, or nullopt when the text does not convert.
struct Amounts {
  double driving;
  double driven;
};
std::optional<Amounts> Expected(std::string_view text, bool from_euros) {
  const std::optional<Extended> amount = ParseAmount(text);
  if (!amount) return std::nullopt;
  const std::optional<Extended> converted =
      from_euros ? Multiply(*amount, kConversionRate) : Divide(*amount, kConversionRate);
  if (!converted) return std::nullopt;
  const std::optional<double> driving = RoundToDouble(*amount);
  const std::optional<double> driven = RoundToDouble(*converted);
  if (!driving || !driven) return std::nullopt;
  return Amounts{*driving, *driven};
}

void CheckTwin(const Window& window, const Window& bare) {
  Require(bare.euro.text() == window.euro.text() && bare.pta.text() == window.pta.text(),
          "fields without hints show other texts");
  Require(bare.euro.hint().empty() && bare.pta.hint().empty(), "a field without hint got one");
}

void CheckAfterEdit(const Window& window, bool euro_edited, const std::string& euro_hint_before,
                    const std::string& pta_hint_before) {
  const SimulatedField& edited = euro_edited ? window.euro : window.pta;
  const SimulatedField& other = euro_edited ? window.pta : window.euro;
  Require(edited.text().find_first_not_of(kAllowedCharacters) == std::string::npos,
          "the edited field kept a character outside the allowed ones");
  Require(edited.caret() == edited.text().size() && edited.selection_length() == 0,
          "the caret is not at the end of the edited field");
  const std::optional<Amounts> expected = Expected(edited.text(), euro_edited);
  if (!expected) {
    Require(other.text().empty(), "a failed conversion left the other field's text");
    const bool hints_zero = window.euro.hint() == "0" && window.pta.hint() == "0";
    const bool hints_kept =
        window.euro.hint() == euro_hint_before && window.pta.hint() == pta_hint_before;
    Require(hints_zero || hints_kept, "a failed conversion left other hints");
    return;
  }
  const double euros = euro_edited ? expected->driving : expected->driven;
  const double pesetas = euro_edited ? expected->driven : expected->driving;
  Require(
      other.text() == FormatAmount(euro_edited ? kPesetaPattern : kEuroPattern, expected->driven),
      "the other field does not show the converted amount as formatted");
  Require(window.euro.hint() == FullPrecisionText(euros) &&
              window.pta.hint() == FullPrecisionText(pesetas),
          "the hints are not the values' full-precision texts");
}

// Mostly the characters an amount is made of, sometimes any byte.
std::string Key(FuzzedDataProvider& input) {
  static constexpr std::string_view kKeys = "0123456789,.,.?~ E-a";
  const uint8_t byte = input.ConsumeIntegral<uint8_t>();
  return std::string(1, byte < 200 ? kKeys[byte % kKeys.size()] : static_cast<char>(byte));
}

}  // namespace
}  // namespace monvirta::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace monvirta;
  using namespace monvirta::fuzz;
  FuzzedDataProvider input(data, size);
  SetCurrentSeparators(PickSeparators(input));
  Window window(ConversionEngine::Hints::kShown);
  Window bare(ConversionEngine::Hints::kNone);
  // At start-up the euro field receives the focus.
  window.euro.Focus();
  bare.euro.Focus();
  bool euro_focused = true;

  while (input.remaining_bytes() > 0) {
    SimulatedField& focused = euro_focused ? window.euro : window.pta;
    SimulatedField& bare_focused = euro_focused ? bare.euro : bare.pta;
    const std::string euro_hint_before = window.euro.hint();
    const std::string pta_hint_before = window.pta.hint();
    const int changes_before = window.euro.changes() + window.pta.changes();
    const Counts counts_before(window, euro_focused);
    switch (input.ConsumeIntegralInRange(0, 6)) {
      case 0:
        euro_focused = !euro_focused;
        (euro_focused ? window.euro : window.pta).Focus();
        (euro_focused ? bare.euro : bare.pta).Focus();
        continue;
      case 1: {
        const uint8_t position = input.ConsumeIntegral<uint8_t>();
        const uint8_t selected = input.ConsumeIntegral<uint8_t>();
        focused.PlaceCaret(position, selected);
        bare_focused.PlaceCaret(position, selected);
        continue;
      }
      case 2:
        SetCurrentSeparators(PickSeparators(input));
        continue;
      case 3:
        focused.Backspace();
        bare_focused.Backspace();
        break;
      case 4: {
        const std::string pasted = input.ConsumeRandomLengthString(400);
        focused.Paste(pasted);
        bare_focused.Paste(pasted);
        break;
      }
      default: {
        const std::string key = Key(input);
        focused.Paste(key);
        bare_focused.Paste(key);
        break;
      }
    }
    CheckTwin(window, bare);
    CheckOneConversion(counts_before, Counts(window, euro_focused));
    if (window.euro.changes() + window.pta.changes() == changes_before) continue;
    CheckAfterEdit(window, euro_focused, euro_hint_before, pta_hint_before);
  }
  return 0;
}
