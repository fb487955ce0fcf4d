// The command line of monvirta-calc.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace monvirta {

struct CalcOptions {
  bool to_pesetas = true;  // false: pesetas to euros
  std::optional<char32_t> decimal;
  std::optional<char32_t> thousands;
  bool hints = false;
  // Positions in the argument list (1 = the first argument after the program's name), so
  // that a message can name the amount's argument.
  struct Amount {
    size_t position;
    std::string_view text;
  };
  std::vector<Amount> amounts;
};

struct HelpRequested {};

struct UsageError {
  std::string message;
};

// Options may stand anywhere before "--", and the last of two conflicting ones wins;
// every argument after "--" is an amount, so that an amount may start with "-".
std::variant<CalcOptions, HelpRequested, UsageError> ParseCalcOptions(
    std::span<const std::string_view> args);

extern const std::string_view kCalcUsage;

}  // namespace monvirta
