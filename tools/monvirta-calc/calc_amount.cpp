/*
 * Checks an amount from left to right: a position moves past the digits, the groups and the
 * decimals, and the amount is accepted only if it stops at the text's end. The result points into
 * the caller's text, or into the reader's own buffer when groups had to be removed, so both must
 * outlive it.
 */
#include "tools/monvirta-calc/calc_amount.h"

namespace monvirta {
namespace {

size_t DigitsAt(std::string_view text, size_t at) {
  size_t count = 0;
  while (at + count < text.size() && text[at + count] >= '0' && text[at + count] <= '9') ++count;
  return count;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

StrictAmountReader::StrictAmountReader(const Separators& separators) {
  AppendUtf8(decimal_, separators.decimal);
  AppendUtf8(thousands_, separators.thousands);
}

std::optional<std::string_view> StrictAmountReader::Read(std::string_view text) {
  // Most amounts are plain digits, already as a field holds them: one look at each byte.
  const size_t plain = DigitsAt(text, 0);
  if (plain > 0 && plain == text.size()) return text;
  text = Trimmed(text);
  const size_t leading = DigitsAt(text, 0);
  if (leading == 0) return std::nullopt;
  size_t end = leading;
  bool grouped = false;
  while (text.substr(end).starts_with(thousands_)) {
    // With thousands ".", "1.250" moves the end from 1 to 5; "1250.000" fails on its four leading
    // digits, "1.2500" on its group of four.
    if (leading > 3 || DigitsAt(text, end + thousands_.size()) != 3) return std::nullopt;
    end += thousands_.size() + 3;
    grouped = true;
  }
  const size_t integer_end = end;
  if (text.substr(end).starts_with(decimal_)) {
    const size_t decimals = DigitsAt(text, end + decimal_.size());
    if (decimals == 0) return std::nullopt;
    end += decimal_.size() + decimals;
  }
  if (end != text.size()) return std::nullopt;
  if (!grouped) return text;
  field_text_.clear();
  // Copying only digits drops a separator of several UTF-8 bytes as well.
  for (size_t i = 0; i < integer_end; ++i) {
    if (text[i] >= '0' && text[i] <= '9') field_text_ += text[i];
  }
  field_text_ += text.substr(integer_end);
  return field_text_;
}

}  // namespace monvirta
