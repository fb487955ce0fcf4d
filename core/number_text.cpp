#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/separators.h"
#include "core/wide_arithmetic.h"

namespace monvirta {
namespace {

constexpr size_t kMaxPatternLength = 224;
constexpr int kDecimalDigits = 18;  // the length of Decimal18's digit string
constexpr int kGeneralDigits = 15;
// Amounts from 10^18 on leave the pattern for the general form.
constexpr int kMaxFixedExponent = 18;

constexpr auto kPowersOfTen = wide::PowersOf<10, kDecimalDigits>();

// A non-negative decimal: 0.digits[0..length) × 10^exponent; length 0 is zero. Places past
// the stored digits are zeros.
struct Digits {
  std::array<char, kDecimalDigits> digits{};
  int length = 0;
  int exponent = 0;

  // The digit worth 10^(exponent − 1 − position), '0' outside the stored ones.
  char At(int position) const {
    return position >= 0 && position < length ? digits[position] : '0';
  }
};

// Keeps the first `kept` digits of the 18-digit form, half up by the first dropped digit;
// zero (length 0) when nothing is left.
Digits KeepDigits(const DecimalDigits& decimal, int kept) {
  Digits result{decimal.digits, 0, decimal.exponent};
  if (kept >= kDecimalDigits) {
    result.length = kDecimalDigits;
    return result;
  }
  if (kept < 0) return {};
  result.length = kept;
  if (decimal.digits[kept] >= '5') {
    int last = kept - 1;
    while (last >= 0 && result.digits[last] == '9') --last;
    if (last < 0) {
      result.digits[0] = '1';
      result.length = 1;
      ++result.exponent;
    } else {
      ++result.digits[last];
      result.length = last + 1;
    }
  }
  if (result.length == 0) return {};
  return result;
}

void AppendDecimal(std::string& out, int number, int min_digits) {
  std::array<char, 12> reversed{};
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  for (int i = count; i < min_digits; ++i) out += '0';
  while (count > 0) out += reversed[--count];
}

// "00" to "99", for writing digits two at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the last `count` decimal digits of `number`, leading zeros included, so that they
// end just before `end`; returns where they start.
char* PrependDigits(char* end, uint64_t number, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    const size_t pair = 2 * (number % 100);
    end[0] = kDigitPairs[pair];
    end[1] = kDigitPairs[pair + 1];
    number /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + number % 10);
  return end;
}

// |value|, not zero, rounded to the general form's 15 significant digits without the
// trailing zeros. The fast path rounds the 18 digits as one integer.
Digits GeneralDigits(const Extended& value, Path path) {
  if (path == Path::kGeneral) {
    Digits rounded = KeepDigits(Decimal18(value, path), kGeneralDigits);
    while (rounded.digits[rounded.length - 1] == '0') --rounded.length;
    return rounded;
  }
  const DecimalSignificand significand = Decimal18Significand(value);
  constexpr uint64_t kDroppedUnit = kPowersOfTen[kDecimalDigits - kGeneralDigits];
  Digits rounded;
  rounded.exponent = significand.exponent;
  uint64_t kept = significand.digits / kDroppedUnit;
  if (significand.digits % kDroppedUnit >= kDroppedUnit / 2 &&
      ++kept == kPowersOfTen[kGeneralDigits]) {
    kept = kPowersOfTen[kGeneralDigits - 1];
    ++rounded.exponent;
  }
  // At most 14 trailing zeros: dropped 8, 4, 2 and 1 at a time.
  rounded.length = kGeneralDigits;
  for (const int zeros : {8, 4, 2, 1}) {
    if (kept % kPowersOfTen[zeros] == 0) {
      kept /= kPowersOfTen[zeros];
      rounded.length -= zeros;
    }
  }
  PrependDigits(rounded.digits.data() + rounded.length, kept, rounded.length);
  return rounded;
}

void AppendGeneral(std::string& out, const Extended& value, std::string_view decimal_separator,
                   Path path) {
  if (IsZero(value)) {
    out += '0';
    return;
  }
  if (value.negative) out += '-';
  const Digits rounded = GeneralDigits(value, path);
  const int exponent = rounded.exponent;
  if (exponent > kGeneralDigits || exponent < -3) {
    out += rounded.digits[0];
    if (rounded.length > 1) {
      out += decimal_separator;
      out.append(rounded.digits.data() + 1, rounded.length - 1);
    }
    out += 'E';
    if (exponent - 1 < 0) out += '-';
    AppendDecimal(out, std::abs(exponent - 1), 1);
  } else if (exponent >= 1) {
    // The integer digits: the stored ones, then zeros up to the units.
    out.append(rounded.digits.data(), std::min(rounded.length, exponent));
    if (exponent > rounded.length) out.append(static_cast<size_t>(exponent - rounded.length), '0');
    if (rounded.length > exponent) {
      out += decimal_separator;
      out.append(rounded.digits.data() + exponent, rounded.length - exponent);
    }
  } else {
    out += '0';
    out += decimal_separator;
    out.append(static_cast<size_t>(-exponent), '0');
    out.append(rounded.digits.data(), rounded.length);
  }
}

std::string GeneralText(const Extended& value, Path path) {
  std::string out;
  AppendGeneral(out, value, CurrentEncodedSeparators().decimal, path);
  return out;
}

// What a non-finite double is written as; the conversions never produce one.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

void CheckPatternLength(std::string_view pattern) {
  size_t characters = 0;
  for (char byte : pattern) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  if (characters > kMaxPatternLength) throw FormatError("El formato tiene más de 224 caracteres");
}

bool IsQuote(char c) {
  return c == '\'' || c == '"';
}

// The end of a quoted text that opens at `open`: its closing quote, or the text's end.
size_t QuoteEnd(std::string_view text, size_t open) {
  const size_t close = text.find(text[open], open + 1);
  return close == std::string_view::npos ? text.size() : close;
}

struct Sections {
  std::array<std::string_view, 3> texts;  // positive, negative, zero

  // A missing or empty section stands for the positive one.
  std::string_view Get(size_t index) const {
    return texts[index].empty() ? texts[0] : texts[index];
  }
};

// Up to three sections separated by ";" outside quotes; anything after a third is ignored.
Sections SplitSections(std::string_view pattern) {
  Sections sections;
  size_t count = 0;
  size_t start = 0;
  size_t i = 0;
  while (true) {
    if (i < pattern.size() && IsQuote(pattern[i])) {
      i = std::min(QuoteEnd(pattern, i) + 1, pattern.size());
      continue;
    }
    if (i == pattern.size() || pattern[i] == ';') {
      sections.texts[count++] = pattern.substr(start, i - start);
      if (i == pattern.size() || count == sections.texts.size()) break;
      start = i + 1;
    }
    ++i;
  }
  return sections;
}

// One meaningful piece of a section.
struct Token {
  enum Kind { kLiteral, kPlaceholder, kPoint, kGrouping, kExponent };
  Kind kind = kLiteral;
  std::string_view text;     // kLiteral: copied as it is; kExponent: the letter
  char placeholder = 0;      // kPlaceholder: '0' or '#'
  bool sign_always = false;  // kExponent: "E+" rather than "E-"
  int exponent_digits = 0;   // kExponent: the "0"s after the sign, at least 1
};

class SectionReader {
 public:
  explicit SectionReader(std::string_view section) : section_(section) {}

  bool Next(Token& token) {
    if (position_ >= section_.size()) return false;
    token = Token{};
    const size_t start = position_;
    const char c = section_[position_];
    if (IsQuote(c)) {
      const size_t close = QuoteEnd(section_, start);
      token.text = section_.substr(start + 1, close - start - 1);
      position_ = close + 1;
    } else if (c == '0' || c == '#') {
      token.kind = Token::kPlaceholder;
      token.placeholder = c;
      ++position_;
    } else if (c == '.') {
      token.kind = Token::kPoint;
      ++position_;
    } else if (c == ',') {
      token.kind = Token::kGrouping;
      ++position_;
    } else if ((c == 'E' || c == 'e') && start + 1 < section_.size() &&
               (section_[start + 1] == '+' || section_[start + 1] == '-')) {
      token.kind = Token::kExponent;
      token.text = section_.substr(start, 1);
      token.sign_always = section_[start + 1] == '+';
      position_ += 2;
      while (position_ < section_.size() && section_[position_] == '0') {
        ++token.exponent_digits;
        ++position_;
      }
      token.exponent_digits = std::max(token.exponent_digits, 1);
    } else {
      token.text = section_.substr(start, 1);
      ++position_;
    }
    return true;
  }

 private:
  std::string_view section_;
  size_t position_ = 0;
};

struct SectionLayout {
  int integer_placeholders = 0;   // "0" and "#" before the first "."
  int forced_integer_digits = 0;  // from the leftmost "0" before the first "." on
  int decimals = 0;               // "0" and "#" after the first "."
  bool grouping = false;
  bool scientific = false;
};

SectionLayout ReadLayout(std::span<const Token> tokens) {
  SectionLayout layout;
  bool after_point = false;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Token::kPlaceholder:
        if (after_point) {
          ++layout.decimals;
        } else {
          ++layout.integer_placeholders;
          if (token.placeholder == '0' && layout.forced_integer_digits == 0) {
            layout.forced_integer_digits = 1;
          } else if (layout.forced_integer_digits > 0) {
            ++layout.forced_integer_digits;
          }
        }
        break;
      case Token::kPoint:
        after_point = true;
        break;
      case Token::kGrouping:
        layout.grouping = true;
        break;
      case Token::kExponent:
        layout.scientific = true;
        break;
      case Token::kLiteral:
        break;
    }
  }
  return layout;
}

// Rounds |value| for the section: to its decimals, or in scientific form to as many
// significant digits as it has placeholders. Nothing left gives length 0.
Digits RoundForSection(const Extended& value, const SectionLayout& layout, Path path) {
  if (IsZero(value)) return {};
  const DecimalDigits decimal = Decimal18(value, path);
  const int kept = layout.scientific ? layout.integer_placeholders + layout.decimals
                                     : decimal.exponent + layout.decimals;
  return KeepDigits(decimal, kept);
}

// Writes `rounded` through the section. In scientific form the mantissa has as many integer
// digits as the section has integer placeholders.
void AppendSection(std::string& out, std::span<const Token> tokens, const SectionLayout& layout,
                   Digits rounded, const EncodedSeparators& separators) {
  int exponent = 0;
  if (layout.scientific && rounded.length > 0) {
    exponent = rounded.exponent - layout.integer_placeholders;
    rounded.exponent = layout.integer_placeholders;
  }
  const int integer_digits = std::max(std::max(rounded.exponent, 0), layout.forced_integer_digits);
  // Integer digits are counted from the units: place 0 is the units digit.
  const auto append_integer_places = [&](int highest, int lowest) {
    for (int place = highest; place >= lowest; --place) {
      if (place >= integer_digits) continue;
      out += rounded.At(rounded.exponent - 1 - place);
      if (layout.grouping && place > 0 && place % 3 == 0) out += separators.thousands;
    }
  };

  int integer_placeholder = 0;
  int decimal_place = 0;
  bool after_point = false;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Token::kLiteral:
        out += token.text;
        break;
      case Token::kPlaceholder:
        if (after_point) {
          out += rounded.At(rounded.exponent + decimal_place++);
        } else {
          // The first placeholder also takes every digit beyond the placeholders.
          const int place = layout.integer_placeholders - 1 - integer_placeholder;
          append_integer_places(integer_placeholder == 0 ? integer_digits - 1 : place, place);
          ++integer_placeholder;
        }
        break;
      case Token::kPoint:
        if (after_point) break;
        after_point = true;
        if (layout.integer_placeholders == 0) append_integer_places(integer_digits - 1, 0);
        if (layout.decimals > 0) out += separators.decimal;
        break;
      case Token::kGrouping:
        break;
      case Token::kExponent:
        out += token.text;
        if (exponent < 0) {
          out += '-';
        } else if (token.sign_always) {
          out += '+';
        }
        AppendDecimal(out, std::abs(exponent), token.exponent_digits);
        break;
    }
  }
}

// The most digits a plain section writes on either side of the decimal separator.
constexpr int kMaxPlainDigits = kDecimalDigits;

// A section that is only a number between fixed texts: literals, the integer placeholders,
// optionally the point and the decimal placeholders, literals, with grouping commas
// anywhere. Such a section is written from the rounded amount as one integer, as the
// amount patterns are, rather than digit by digit through its tokens.
struct PlainSection {
  std::string prefix;
  std::string suffix;
};

// The section's tokens as a plain section, or nullopt when they are anything else.
std::optional<PlainSection> ReadPlainSection(std::span<const Token> tokens,
                                             const SectionLayout& layout) {
  if (layout.scientific || layout.integer_placeholders == 0 ||
      layout.forced_integer_digits > kMaxPlainDigits || layout.decimals > kMaxPlainDigits) {
    return std::nullopt;
  }
  enum class Part { kPrefix, kInteger, kDecimals, kSuffix } part = Part::kPrefix;
  PlainSection plain;
  for (const Token& token : tokens) {
    switch (token.kind) {
      case Token::kLiteral:
        if (part == Part::kPrefix) {
          plain.prefix += token.text;
        } else {
          part = Part::kSuffix;
          plain.suffix += token.text;
        }
        break;
      case Token::kPlaceholder:
        if (part == Part::kSuffix) return std::nullopt;
        if (part == Part::kPrefix) part = Part::kInteger;
        break;
      case Token::kPoint:
        if (part != Part::kInteger) return std::nullopt;
        part = Part::kDecimals;
        break;
      case Token::kGrouping:
        break;
      case Token::kExponent:
        return std::nullopt;
    }
  }
  return plain;
}

// |value| rounded to a plain section's last decimal place, counted in units of that place:
// half up by the first dropped of the 18 digits, as RoundForSection does. nullopt when the
// place lies beyond the 18 digits, where the general walk writes the zeros past them.
std::optional<uint64_t> RoundToLastPlace(const Extended& value, int decimals) {
  if (IsZero(value)) return 0;
  const DecimalSignificand significand = Decimal18Significand(value);
  const int kept = significand.exponent + decimals;
  if (kept < 0) return 0;
  if (kept > kDecimalDigits) return std::nullopt;
  const uint64_t unit = kPowersOfTen[kDecimalDigits - kept];
  uint64_t rounded = significand.digits / unit;
  if (kept < kDecimalDigits && significand.digits % unit >= unit / 2) ++rounded;
  return rounded;
}

// Writes `rounded` units of the last decimal place through a plain section.
void AppendPlainSection(std::string& out, const PlainSection& plain, const SectionLayout& layout,
                        uint64_t rounded, const EncodedSeparators& separators) {
  // Filled from the end: at most kMaxPlainDigits digits on each side of the decimal
  // separator, and a separator of up to four bytes between every three integer digits.
  std::array<char, 2 * kMaxPlainDigits + 4 * (1 + (kMaxPlainDigits - 1) / 3)> number;
  char* const end = number.data() + number.size();
  char* begin = end;
  // Most separators are one byte: stored directly, not copied by a call.
  const auto prepend = [&begin](std::string_view text) {
    if (text.size() == 1) {
      *--begin = text[0];
      return;
    }
    begin -= text.size();
    std::memcpy(begin, text.data(), text.size());
  };
  uint64_t integer = rounded;
  if (layout.decimals > 0) {
    begin = PrependDigits(begin, rounded % kPowersOfTen[layout.decimals], layout.decimals);
    integer = rounded / kPowersOfTen[layout.decimals];
    prepend(separators.decimal);
  }
  // The digit count is about bit width × log10(2), or one more; rounded < 10^18
  // (RoundToLastPlace), so the estimate stays within kPowersOfTen.
  int integer_digits = (static_cast<int>(std::bit_width(integer)) * 1233) >> 12;
  if (integer >= kPowersOfTen[integer_digits]) ++integer_digits;
  integer_digits = std::max(integer_digits, layout.forced_integer_digits);
  if (layout.grouping) {
    for (; integer_digits > 3; integer_digits -= 3) {
      begin = PrependDigits(begin, integer % 1000, 3);
      integer /= 1000;
      prepend(separators.thousands);
    }
  }
  begin = PrependDigits(begin, integer, integer_digits);
  if (!plain.prefix.empty()) out += plain.prefix;
  out.append(begin, end);
  if (!plain.suffix.empty()) out += plain.suffix;
}

// A pattern read once: each section's tokens and layout. The tokens' texts point into
// `text`, so a compiled pattern stays where it was built.
struct CompiledSection {
  std::vector<Token> tokens;
  SectionLayout layout;
  std::optional<PlainSection> plain;
};

struct CompiledPattern {
  explicit CompiledPattern(std::string_view pattern) : text(pattern) {
    const Sections split = SplitSections(text);
    for (size_t i = 0; i < sections.size(); ++i) {
      SectionReader reader(split.Get(i));
      Token token;
      while (reader.Next(token)) sections[i].tokens.push_back(token);
      sections[i].layout = ReadLayout(sections[i].tokens);
      sections[i].plain = ReadPlainSection(sections[i].tokens, sections[i].layout);
    }
    negative_given = !split.texts[1].empty();
    all_plain = std::all_of(sections.begin(), sections.end(), [](const CompiledSection& section) {
      return section.plain.has_value();
    });
  }
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;

  const std::string text;
  std::array<CompiledSection, 3> sections;  // positive, negative, zero; missing ones filled in
  bool negative_given;
  bool all_plain;
};

// The fast path for a pattern whose sections are all plain; nullopt where the amount needs
// the general walk.
std::optional<std::string> FormatPlain(const CompiledPattern& compiled, const Extended& value) {
  const size_t chosen = value.negative ? 1 : IsZero(value) ? 2 : 0;
  const CompiledSection& section = compiled.sections[chosen];
  const std::optional<uint64_t> rounded = RoundToLastPlace(value, section.layout.decimals);
  if (!rounded) return std::nullopt;
  const EncodedSeparators& separators = CurrentEncodedSeparators();
  std::string out;
  if (*rounded == 0) {
    const CompiledSection& zero = compiled.sections[2];
    AppendPlainSection(out, *zero.plain, zero.layout, 0, separators);
    return out;
  }
  if (value.negative && !compiled.negative_given) out += '-';
  AppendPlainSection(out, *section.plain, section.layout, *rounded, separators);
  return out;
}

// The last few patterns, read once each (and checked for length then): a program formats
// with two or three patterns, and reading one costs more than formatting by it. Only the
// user-interface thread formats, as only it reads the separators.
const CompiledPattern& Compile(std::string_view pattern) {
  static std::array<std::unique_ptr<CompiledPattern>, 4> cache;
  static size_t next_replaced = 0;
  for (const std::unique_ptr<CompiledPattern>& compiled : cache) {
    if (compiled && compiled->text == pattern) return *compiled;
  }
  CheckPatternLength(pattern);
  std::unique_ptr<CompiledPattern>& slot = cache[next_replaced];
  next_replaced = (next_replaced + 1) % cache.size();
  slot = std::make_unique<CompiledPattern>(pattern);
  return *slot;
}

}  // namespace

std::optional<Extended> ParseAmount(std::string_view text, Path path) {
  if (text.empty()) return std::nullopt;
  const std::string& decimal_separator = CurrentEncodedSeparators().decimal;
  // While the digits read form an integer below 2^64, each step of the reading is exact,
  // so the integer itself stands for the extended value.
  uint64_t integer = 0;
  bool in_integer = path == Path::kFast;
  Extended value;
  bool after_separator = false;
  int fraction_digits = 0;
  size_t position = 0;
  while (position < text.size()) {
    const char c = text[position];
    if (c >= '0' && c <= '9') {
      const int digit = c - '0';
      // integer × 10 + digit <= UINT64_MAX, without a division per digit.
      constexpr uint64_t kLastTenfold = UINT64_MAX / 10;
      if (in_integer && (integer < kLastTenfold ||
                         (integer == kLastTenfold && digit <= static_cast<int>(UINT64_MAX % 10)))) {
        integer = integer * 10 + digit;
      } else {
        if (in_integer) {
          value = ExtendedFromUint64(integer);
          in_integer = false;
        }
        const std::optional<Extended> next = AccumulateDigit(value, digit);
        if (!next) return std::nullopt;
        value = *next;
      }
      if (after_separator) ++fraction_digits;
      ++position;
    } else if (!after_separator && text.substr(position).starts_with(decimal_separator)) {
      after_separator = true;
      position += decimal_separator.size();
    } else {
      return std::nullopt;
    }
  }
  if (in_integer) value = ExtendedFromUint64(integer);
  return DivideByPowerOfTen(value, fraction_digits);
}

std::string FormatAmount(std::string_view pattern, const Extended& value, Path path) {
  // With no pattern at all the amount is written in the general form.
  if (pattern.empty()) return GeneralText(value, path);

  const CompiledPattern& compiled = Compile(pattern);
  if (path == Path::kFast && compiled.all_plain) {
    if (std::optional<std::string> text = FormatPlain(compiled, value)) return std::move(*text);
  }
  const size_t chosen = value.negative ? 1 : IsZero(value) ? 2 : 0;
  const CompiledSection* section = &compiled.sections[chosen];
  Digits rounded = RoundForSection(value, section->layout, path);
  bool automatic_minus = value.negative && !compiled.negative_given;
  if (rounded.length == 0) {
    section = &compiled.sections[2];
    automatic_minus = false;
  } else if (!section->layout.scientific && rounded.exponent > kMaxFixedExponent) {
    return GeneralText(value, path);
  }

  std::string out;
  if (automatic_minus) out += '-';
  AppendSection(out, section->tokens, section->layout, rounded, CurrentEncodedSeparators());
  return out;
}

std::string FormatAmount(std::string_view pattern, double value, Path path) {
  if (!std::isfinite(value)) {
    CheckPatternLength(pattern);
    return NonFiniteText(value);
  }
  return FormatAmount(pattern, ExtendedFromDouble(value), path);
}

std::string FormatAmount(std::string_view pattern, int64_t value) {
  return FormatAmount(pattern, ExtendedFromInt64(value));
}

std::string FullPrecisionText(double value, Path path) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return GeneralText(ExtendedFromDouble(value), path);
}

}  // namespace monvirta
