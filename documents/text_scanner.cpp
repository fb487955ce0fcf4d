#include "documents/text_scanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace monvirta {
namespace {

// Bytes kept before the first one not yet written, as the context an amount's start needs.
constexpr size_t kContext = 2 * kLongestLookBehind;
// Bytes an amount may need after its start: itself, the same amount written again in
// parentheses after it (the gap and "(", the marker before its number, the spaces and ")"
// each within kLongestLookBehind), the words before a converted value written after them,
// and that value.
constexpr size_t kLookAhead = 3 * kLongestAmount + 5 * kLongestLookBehind;

// What may stand between an amount and its converted value, each matched in any ASCII case
// after any spaces; "(" also wants ")" after the value.
constexpr std::string_view kValueIntroductions[] = {
    "(", "/", "=", "equivalentes a", "equivalente a", "equivalen a", "equivale a",
    "equivalents a", "equivalent a", "equivalent to", "o sea", "es decir",
};

// The length of the spaces (a space, a tab, a no-break space) from `at`.
size_t SpacesAt(std::string_view text, size_t at) {
  size_t length = 0;
  while (at + length < text.size()) {
    if (text[at + length] == ' ' || text[at + length] == '\t') {
      ++length;
    } else if (text.substr(at + length).starts_with("\xC2\xA0")) {
      length += 2;
    } else {
      break;
    }
  }
  return length;
}

// The length of the spaces from `at`, with at most one line end among them.
size_t GapAt(std::string_view text, size_t at) {
  size_t length = SpacesAt(text, at);
  if (at + length < text.size() && text[at + length] == '\r') ++length;
  if (at + length < text.size() && text[at + length] == '\n') ++length;
  return length + SpacesAt(text, at + length);
}

// The value with no trailing zero in its coefficient, so that equal values compare equal
// however they were written: "17.500.000" and "diecisiete millones quinientas mil".
TypedAmount Normalized(TypedAmount value) {
  while (value.coefficient != 0 && value.coefficient % 10 == 0) {
    value.coefficient /= 10;
    ++value.exponent;
  }
  if (value.coefficient == 0) value.exponent = 0;
  return value;
}

bool StartsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] + 32) : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

// ASCII letters and figures, a look-up each.
constexpr std::array<bool, 256> kWordOrDigit = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  return table;
}();

bool IsWordOrDigitByte(unsigned char c) {
  return kWordOrDigit[c];
}

}  // namespace

TextScanner::TextScanner(const CurrencyConversion& conversion, NumberForm form, bool replace,
                         std::string_view symbol)
    : conversion_(conversion),
      finder_(conversion.from(), form),
      converted_finder_(conversion.to(), form),
      replace_(replace),
      symbol_(symbol.empty() ? conversion.to().symbol : symbol) {}

void TextScanner::Feed(std::string_view bytes, std::string& out) {
  if (written_ > kContext) {
    const size_t dropped = written_ - kContext;
    buffer_.erase(0, dropped);
    written_ -= dropped;
    scanned_ -= dropped;
  }
  buffer_ += bytes;
  Convert(false, out);
}

void TextScanner::Finish(std::string& out) {
  Convert(true, out);
}

void TextScanner::Pass(size_t to, std::string& out) {
  const char* from = buffer_.data() + written_;
  line_ += std::count(from, static_cast<const char*>(buffer_.data() + to), '\n');
  out.append(from, to - written_);
  written_ = to;
}

std::optional<size_t> TextScanner::ConvertedValueAfter(std::string_view text, size_t end) const {
  size_t introduction = end + SpacesAt(text, end);
  // "1.000 pesetas, equivalentes a 6,01 euros"
  if (introduction < text.size() && text[introduction] == ',') {
    introduction += 1 + SpacesAt(text, introduction + 1);
  }
  for (const std::string_view words : kValueIntroductions) {
    if (!StartsIgnoringCase(text.substr(introduction), words)) continue;
    const size_t value = introduction + words.size() + SpacesAt(text, introduction + words.size());
    // The value's number, or its marker before it ("(EUR 6,01)").
    for (size_t start = value; start < text.size() && start < value + kLongestLookBehind; ++start) {
      if (!converted_finder_.MayStart(static_cast<unsigned char>(text[start]))) continue;
      const std::optional<FoundAmount> found = converted_finder_.At(text, start, true);
      if (!found || found->begin != value) continue;
      if (words != "(") return found->end;
      const size_t close = found->end + SpacesAt(text, found->end);
      if (close < text.size() && text[close] == ')') return close + 1;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<size_t> TextScanner::RestatedUpTo(std::string_view text,
                                                const FoundAmount& amount) const {
  if (!amount.value) return std::nullopt;
  const size_t open = amount.end + GapAt(text, amount.end);
  if (open >= text.size() || text[open] != '(') return std::nullopt;
  const size_t inner = open + 1 + SpacesAt(text, open + 1);
  if (inner - amount.end > kLongestLookBehind) return std::nullopt;
  // Just after ")" where it closes the parenthesis right after `end`.
  const auto closed_after = [&](size_t end) -> std::optional<size_t> {
    const size_t close = end + SpacesAt(text, end);
    if (close - end > kLongestLookBehind || close >= text.size() || text[close] != ')')
      return std::nullopt;
    return close + 1;
  };
  const TypedAmount value = Normalized(*amount.value);
  // The number in words with no marker: "(diecisiete millones quinientas mil)".
  if (!amount.negative && inner < text.size() &&
      MayStartNumberWords(static_cast<unsigned char>(text[inner]))) {
    const std::optional<WordsNumber> words = ReadNumberWords(text, inner);
    if (words && words->end - inner <= kLongestAmount && Normalized({words->value, 0}) == value) {
      if (const std::optional<size_t> after = closed_after(words->end)) return after;
    }
  }
  // In figures or in words, with a marker before or after it or none: "(17.500.000.- ptas.)",
  // "(ptas. 17.500.000)", "(17.500.000)".
  for (size_t start = inner; start < text.size() && start < inner + kLongestLookBehind; ++start) {
    if (!finder_.MayStart(static_cast<unsigned char>(text[start]))) continue;
    const std::optional<FoundAmount> found = finder_.At(text, start, false);
    if (!found || found->begin != inner) continue;
    if (!found->value || found->negative != amount.negative ||
        Normalized(*found->value) != value) {
      return std::nullopt;
    }
    return closed_after(found->end);
  }
  return std::nullopt;
}

void TextScanner::Convert(bool ended, std::string& out) {
  const std::string_view text = buffer_;
  const size_t limit = ended                      ? text.size()
                       : text.size() > kLookAhead ? text.size() - kLookAhead
                                                  : 0;
  size_t at = scanned_;
  std::string converted;
  while (at < limit) {
    // No amount starts inside a word or a run of figures: their bytes are passed over on
    // one look-up each, as most bytes are that cannot start an amount.
    if (at > 0 && IsWordOrDigitByte(static_cast<unsigned char>(text[at - 1])) &&
        IsWordOrDigitByte(static_cast<unsigned char>(text[at]))) {
      while (at < limit && IsWordOrDigitByte(static_cast<unsigned char>(text[at]))) ++at;
      continue;
    }
    if (!finder_.MayStart(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::optional<FoundAmount> found = finder_.At(text, at, true);
    if (found && found->begin < written_) found->begin = found->number;
    if (!found || found->begin < written_) {
      ++at;
      continue;
    }
    if (const std::optional<size_t> value_end = ConvertedValueAfter(text, found->end)) {
      at = *value_end;
      continue;
    }
    // The same amount written again in parentheses is one price with it: one converted
    // value for both, after the parenthesis or in place of both.
    if (const std::optional<size_t> restated_end = RestatedUpTo(text, *found)) {
      found->end = *restated_end;
      if (const std::optional<size_t> value_end = ConvertedValueAfter(text, found->end)) {
        at = *value_end;
        continue;
      }
    }
    std::optional<ExactAmount> exact;
    if (found->value) exact = conversion_.Convert(*found->value);
    std::optional<std::string> shown;
    if (exact) shown = AmountText(*exact, conversion_.to(), finder_.form(), found->negative);
    if (!shown) {
      Pass(found->begin, out);
      problems_.push_back({ScanProblem::Kind::kNotConverted, line_});
      Pass(found->end, out);
    } else if (replace_) {
      ++converted_;
      Pass(found->begin, out);
      // An amount across a line end keeps it, before its replacement: the lines stay as many.
      for (const char c : text.substr(found->begin, found->end - found->begin)) {
        if (c == '\r' || c == '\n') out += c;
        if (c == '\n') ++line_;
      }
      out += *shown;
      out += ' ';
      out += symbol_;
      written_ = found->end;
    } else {
      ++converted_;
      Pass(found->end, out);
      out += " (";
      out += *shown;
      out += ' ';
      out += symbol_;
      out += ')';
    }
    at = found->end;
  }
  scanned_ = std::max(at, written_);
  if (ended) {
    Pass(text.size(), out);
  } else if (scanned_ > written_ + kLongestLookBehind) {
    // A later amount's sign or marker may lie this far before its number.
    Pass(scanned_ - kLongestLookBehind, out);
  }
}

}  // namespace monvirta
