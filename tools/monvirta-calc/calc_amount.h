// An amount as monvirta-calc reads it unless --as-pasted: a number written with the
// separators in force and nothing else, so that a typing mistake is refused rather than
// cleaned into another number, and every amount it writes reads back. Digits, grouped or not
// by the thousands separator (one to three digits, then groups of exactly three), then
// optionally the decimal separator and at least one digit; spaces and tabs around the number
// are ignored. The number is handed on as an amount field holds it: its digits and its
// decimal separator. With decimal ',' and thousands '.':
//   Read(" 1.250,00 ") → "1250,00";  Read("1e3"), Read("-5"), Read("12.34"), Read(",5") → nullopt
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/separators.h"

namespace monvirta {

class StrictAmountReader {
 public:
  explicit StrictAmountReader(const Separators& separators);

  // The number as a field holds it, or nullopt when the text is no number. The view lasts
  // until the next call.
  std::optional<std::string_view> Read(std::string_view text);

 private:
  std::string decimal_;
  std::string thousands_;
  std::string field_text_;  // kept across amounts, so that a long run of them allocates little
};

}  // namespace monvirta
