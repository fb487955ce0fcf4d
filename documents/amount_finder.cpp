/*
 * Recognises amounts of one currency in running text, in figures or in words, and renders exact
 * amounts in a chosen number form. The constructor builds byte tables that let Found turn down a
 * position before the costlier matching. Found reads figures with ReadNumber, looks for a marker
 * in front with MarkerBefore, takes a multiplier, and asks MarkedEnd for a marker behind; a start
 * that is no digit goes to InWords. Positions and lengths are byte offsets into UTF-8 text.
 * AmountText shares no state with the finder.
 */
#include "documents/amount_finder.h"

#include <algorithm>


namespace monvirta {
namespace {

// Beyond this a run of figures is no amount: 19 significant digits with every separator
// and decimals to spare.
constexpr size_t kLongestNumber = 80;
// Spaces between the parts of an amount: "15.000  ptas".
constexpr int kMostSpaces = 3;
// Counted in the target's smallest unit: with two decimals, amounts from 10^16 whole units up are
// refused.
constexpr uint64_t kLargestShown = 1'000'000'000'000'000'000u;

bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiLetter(unsigned char c) {
  return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

bool HasCapital(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Letters of the scripts the markers and the five languages use, beside the ASCII ones.
bool IsLetter(char32_t c) {
  // Digits count as letters here, so the whole-word tests also turn down a word that touches a
  // figure.
  if (c < 0x80) return IsAsciiLetter(static_cast<unsigned char>(c)) || IsDigit(c);
  if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return c >= 0x370 && c <= 0x52F;  // Greek and Cyrillic
}

// The code point starting at `at`; an invalid sequence reads as its first byte alone.
char32_t CodePointAt(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0xC0) return lead;
  const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (at + length > text.size()) return lead;
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  char32_t c = lead & (0x3F >> (length - 1));
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return lead;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  return c;
}

// The code point that ends just before `at` (> 0).
char32_t CodePointBefore(std::string_view text, size_t at) {
  // Steps back over at most three continuation bytes, the longest tail of a UTF-8 character. At 0
  // the subtraction would wrap, so WordBefore tests `at` first.
  size_t start = at - 1;
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
    --start;
  return CodePointAt(text, start);
}

bool WordAt(std::string_view text, size_t at) {
  return at < text.size() && IsLetter(CodePointAt(text, at));
}

bool WordBefore(std::string_view text, size_t at) {
  return at > 0 && IsLetter(CodePointBefore(text, at));
}

// The length of the space at `at`: a space, a tab or a no-break space; 0 for anything else.
size_t SpaceAt(std::string_view text, size_t at) {
  if (at >= text.size()) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = byte(at);
  if (c == ' ' || c == '\t') return 1;
  if (c == 0xC2 && at + 1 < text.size() && byte(at + 1) == 0xA0) return 2;
  if (c == 0xE2 && at + 2 < text.size() && byte(at + 1) == 0x80 && byte(at + 2) == 0xAF) return 3;
  return 0;
}

size_t SpaceBefore(std::string_view text, size_t at) {
  if (at == 0) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = byte(at - 1);
  if (c == ' ' || c == '\t') return 1;
  if (c == 0xA0 && at >= 2 && byte(at - 2) == 0xC2) return 2;
  if (c == 0xAF && at >= 3 && byte(at - 2) == 0x80 && byte(at - 3) == 0xE2) return 3;
  return 0;
}

size_t SkipSpaces(std::string_view text, size_t at) {
  for (int i = 0; i < kMostSpaces; ++i) {
    const size_t space = SpaceAt(text, at);
    if (space == 0) break;
    at += space;
  }
  return at;
}

// A capital of Latin-1 in the second byte of its UTF-8 form, made small: "Ó" → "ó".
unsigned char FoldedLatin1(unsigned char c) {
  // 0x80 to 0x9E cover À to Þ; 0x97 is ×, which has no small form. Ó is C3 93 and ó is C3 B3, 0x20
  // apart.
  return c >= 0x80 && c <= 0x9E && c != 0x97 ? c + 0x20 : c;
}

// The length `word` takes at `at`, matched in any case unless `exact`; a space in `word`
// matches any one space. 0 when it does not match.
size_t MatchAt(std::string_view text, size_t at, std::string_view word, bool exact) {
  // Only `text` is folded, so a word to be matched in any case must be given in small letters. The
  // result counts bytes of `text`, which can exceed the word's size where a space in it meets a
  // no-break space.
  size_t j = at;
  for (size_t i = 0; i < word.size(); ++i) {
    if (j >= text.size()) return 0;
    const auto w = static_cast<unsigned char>(word[i]);
    const auto t = static_cast<unsigned char>(text[j]);
    if (w == ' ') {
      const size_t space = SpaceAt(text, j);
      if (space == 0) return 0;
      j += space;
      continue;
    }
    const bool same = exact                            ? w == t
                      : IsAsciiLetter(w)               ? (t | 0x20) == w
                      : i > 0 && word[i - 1] == '\xc3' ? FoldedLatin1(t) == w
                                                       : w == t;
    if (!same) return 0;
    ++j;
  }
  return j - at;
}

// Spaces with at most one line end among them: what may lie between a number and its
// marker or "de". "1.250.000⏎pesetas".
size_t SkipGap(std::string_view text, size_t at) {
  at = SkipSpaces(text, at);
  if (at < text.size() && text[at] == '\r') ++at;
  if (at < text.size() && text[at] == '\n') ++at;
  return SkipSpaces(text, at);
}

// A line end right before `at`, with a number's separator and figure before it: the number
// at `at` is the end of one broken across lines ("1.250.⏎000").
bool ContinuesBrokenNumber(std::string_view text, size_t at) {
  if (at == 0 || text[at - 1] != '\n') return false;
  size_t before = at - 1;
  if (before > 0 && text[before - 1] == '\r') --before;
  while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
  return before >= 2 && (text[before - 1] == '.' || text[before - 1] == ',') &&
         IsDigit(text[before - 2]);
}

// The words before a currency's code that make it a country's: "País ESP 28001".
bool AfterCountryLabel(std::string_view text, size_t code_at) {
  size_t end = code_at;
  for (int i = 0; i < kMostSpaces && end > 0; ++i) {
    if (text[end - 1] == ':') {
      --end;
    } else if (const size_t space = SpaceBefore(text, end); space != 0) {
      end -= space;
    } else {
      break;
    }
  }
  for (const std::string_view label :
       {"país", "pais", "country", "herrialdea", "nacionalidad", "nacionalitat", "nacionalidade",
        "naziotasuna", "nationality", "pasaporte", "passaport", "passaporte", "pasaportea",
        "passport", "estado", "estat", "nación", "nació"}) {
    if (label.size() > end) continue;
    const size_t begin = end - label.size();
    // The match must reach exactly to `end`, and WordBefore keeps a label from matching the tail
    // of a longer word.
    if (MatchAt(text, begin, label, false) == label.size() && !WordBefore(text, begin)) return true;
  }
  return false;
}

// ",-" or ".-" (or "--") after a number's figures: no cents, part of the amount.
size_t NoCentsAt(std::string_view text, size_t at) {
  if (at + 1 >= text.size() || (text[at] != ',' && text[at] != '.') || text[at + 1] != '-')
    return 0;
  size_t end = at + 2;
  if (end < text.size() && text[end] == '-') ++end;
  // A figure or a further dash rules out a no-cents mark: "1.500,-" gives 2 and "1.500,--" gives
  // 3, but "1.500,-5" gives 0.
  if (end < text.size() && (IsDigit(text[end]) || text[end] == '-')) return 0;
  return end - at;
}

// Tells whether the stop just before `after_stop` closes the sentence or belongs to an
// abbreviation. The sentence goes on before , ; : ) or before a space and a small ASCII letter, a
// digit or an opening bracket: "Pts. y" goes on, "Pts. El" ends.
bool EndsSentence(std::string_view text, size_t after_stop) {
  if (after_stop >= text.size()) return true;
  const auto next = static_cast<unsigned char>(text[after_stop]);
  if (next == ',' || next == ';' || next == ':' || next == ')') return false;
  const size_t space = SpaceAt(text, after_stop);
  if (space == 0) return true;
  if (after_stop + space >= text.size()) return true;
  const auto word = static_cast<unsigned char>(text[after_stop + space]);
  return !((word >= 'a' && word <= 'z') || IsDigit(word) || word == '(');
}

// length counts the bytes taken in the text; power is added to the decimal exponent of the number
// in front.
struct MultiplierFound {
  size_t length;
  int power;
};

std::optional<MultiplierFound> MultiplierAt(std::string_view text, size_t at) {
  // Every multiplier starts with one of these.
  const char first = at < text.size() ? static_cast<char>(text[at] | 0x20) : 0;
  if (first != 'm' && first != 'b' && first != 't') return std::nullopt;
  for (const Multiplier& multiplier : Multipliers()) {
    const size_t length = MatchAt(text, at, multiplier.word, false);
    // The whole-word test keeps a shorter multiplier from matching the start of a longer one,
    // whatever their order in the table.
    if (length != 0 && !WordAt(text, at + length)) return MultiplierFound{length, multiplier.power};
  }
  return std::nullopt;
}

// "de " or "d'" between a number and its marker: "3.000.000 de pesetas".
size_t OfAt(std::string_view text, size_t at) {
  if (const size_t de = MatchAt(text, at, "de", false); de != 0) {
    const size_t after = SkipGap(text, at + de);
    // "de" counts if a gap follows, so a word that merely begins with these letters gives 0. The
    // returned length includes that gap.
    return after > at + de ? after - at : 0;
  }
  for (const std::string_view apostrophe : {"d'", "d\u2019"}) {
    if (const size_t length = MatchAt(text, at, apostrophe, false)) return length;
  }
  return 0;
}

// Turns a run of digits, with its count of decimals, into a coefficient and a power of ten without
// outer zeros: "125050" with 2 decimals becomes 12505 and -1, that is 1250.5.
std::optional<TypedAmount> ValueOf(std::string_view digits, int decimals) {
  // For a run of zeros find_first_not_of gives npos; the min cuts it to the whole length, leaving
  // the zero case below.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  int exponent = -decimals;
  while (!digits.empty() && digits.back() == '0') {
    digits.remove_suffix(1);
    ++exponent;
  }
  if (digits.empty()) return TypedAmount{0, 0};
  // Nineteen digits stay below 10^19 and fit in 64 bits; twenty might not.
  if (digits.size() > 19) return std::nullopt;
  uint64_t coefficient = 0;
  for (const char d : digits) coefficient = coefficient * 10 + (d - '0');
  return TypedAmount{coefficient, exponent};
}

}  // namespace

// Fills tables indexed by byte. A byte missing from them would hide amounts, since a miss is not
// looked into further; one too many just costs a full match that fails. The form's decimal sign
// and thousands separators must not be empty, as their first bytes are read.
AmountFinder::AmountFinder(const Currency& currency, NumberForm form)
    : markers_(MarkersOf(currency)), form_(std::move(form)) {
  for (unsigned char c = '0'; c <= '9'; ++c) starts_[c] = true;
  for (int c = 0; c < 256; ++c) starts_[c] |= MayStartNumberWords(static_cast<unsigned char>(c));
  const auto both_cases = [](bool* table, unsigned char c) {
    table[c] = true;
    if (IsAsciiLetter(c)) table[c ^ 0x20] = true;
  };
  for (const std::string_view marker : markers_.after) {
    if (HasCapital(marker)) {
      follows_[static_cast<unsigned char>(marker.front())] = true;
    } else {
      both_cases(follows_, marker.front());
    }
  }
  // A multiplier or "de" may come between the number and its marker, so their first bytes count as
  // followers too.
  for (const Multiplier& multiplier : Multipliers()) both_cases(follows_, multiplier.word.front());
  both_cases(follows_, 'd');
  separates_[static_cast<unsigned char>(form_.decimal.front())] = true;
  for (const std::string& thousands : form_.thousands)
    separates_[static_cast<unsigned char>(thousands.front())] = true;
  for (const std::string_view marker : markers_.before) {
    both_cases(precedes_, marker.back());
    // MarkerBefore also accepts an abbreviation without its stop, so the letter before the stop
    // must be in the table.
    if (marker.ends_with('.')) both_cases(precedes_, marker[marker.size() - 2]);
  }
}

// The length of the separator at `at`, which must lie inside the text. A hit in the table still
// needs the whole separator, since several characters can share a UTF-8 lead byte.
size_t AmountFinder::SeparatorAt(std::string_view text, size_t at) const {
  const char c = text[at];
  if (!separates_[static_cast<unsigned char>(c)]) return 0;
  const std::string_view rest = text.substr(at);
  if (c == form_.decimal.front() && rest.starts_with(form_.decimal)) return form_.decimal.size();
  for (const std::string& thousands : form_.thousands) {
    if (c == thousands.front() && rest.starts_with(thousands)) return thousands.size();
  }
  return 0;
}

// Gathers the digits without their separators: with '.' for thousands and ',' for decimals,
// "1.250,50" yields digits 125050, 2 decimals and an end 8 bytes on. A run that is too long or
// goes on like a date gives nullopt, whereas a number with more than 19 significant digits comes
// back with its value empty.
std::optional<AmountFinder::Number> AmountFinder::ReadNumber(std::string_view text,
                                                             size_t start) const {
  const size_t limit = std::min(text.size(), start + kLongestNumber);
  char digits[kLongestNumber];
  size_t digit_count = 0;
  size_t at = start;
  const auto read_digits = [&] {
    const size_t first = at;
    while (at < limit && IsDigit(text[at])) digits[digit_count++] = text[at++];
    return at - first;
  };
  const size_t leading = read_digits();
  // The window ended inside a run of figures, and a cut-off number must not pass for a whole one.
  if (at == limit && limit < text.size()) return std::nullopt;
  bool grouped = false;
  // Thousands groups: one separator throughout, three digits each.
  if (leading <= 3 && at < limit && separates_[static_cast<unsigned char>(text[at])]) {
    for (const std::string& separator : form_.thousands) {
      const auto group_at = [&](size_t i) {
        if (i >= text.size() || text[i] != separator.front() ||
            text.substr(i, separator.size()) != separator) {
          return false;
        }
        const size_t g = i + separator.size();
        // A fourth digit spoils the group: "1.2500" has none.
        return g + 3 <= limit && IsDigit(text[g]) && IsDigit(text[g + 1]) && IsDigit(text[g + 2]) &&
               !(g + 3 < text.size() && IsDigit(text[g + 3]));
      };
      if (!group_at(at)) continue;
      grouped = true;
      while (group_at(at)) {
        at += separator.size();
        read_digits();
      }
      break;
    }
  }
  int decimals = 0;
  bool decimal_sign = false;
  if (at < limit && text[at] == form_.decimal.front() &&
      text.substr(at, form_.decimal.size()) == form_.decimal && at + form_.decimal.size() < limit &&
      IsDigit(text[at + form_.decimal.size()])) {
    at += form_.decimal.size();
    decimals = static_cast<int>(read_digits());
    // grouped also records a decimal sign or a no-cents mark; Found uses it to tell written
    // amounts from bare figures such as years.
    grouped = decimal_sign = true;
  } else if (const size_t no_cents = NoCentsAt(text, at); no_cents != 0) {
    at += no_cents;
    grouped = true;
  }
  if (at >= limit && limit < text.size()) return std::nullopt;
  // A date, a reference, a phone number or a number in another form goes on with a
  // separator and a digit: "12.05.1998", "46/1998", "1.5".
  if (at < text.size() && text[at] != ' ' && (separates_[static_cast<unsigned char>(text[at])] ||
                            text[at] == '/' || text[at] == ':' || text[at] == '-' ||
                            text[at] == '\'' || text[at] == '.' || text[at] == ',')) {
    const std::string_view rest = text.substr(at);
    size_t separator = 0;
    for (const char c : {'.', ',', '/', ':', '-', '\''}) {
      if (rest.front() == c) separator = 1;
    }
    if (rest.starts_with(form_.decimal)) separator = form_.decimal.size();
    for (const std::string& thousands : form_.thousands) {
      // Space separators are left out, so a second number after a space does not spoil the first.
      if (SpaceAt(thousands, 0) == 0 && rest.starts_with(thousands)) separator = thousands.size();
    }
    if (separator != 0 && separator < rest.size() && IsDigit(rest[separator])) return std::nullopt;
  }
  return Number{at, ValueOf({digits, digit_count}, decimals), digit_count, grouped, decimal_sign};
}

// Returns the length of the marker at `at`, with its stop when that stop is not the sentence's.
// Abbreviations are compared without their stop and so match with or without it.
size_t AmountFinder::MarkerAfter(std::string_view text, size_t at) const {
  if (at >= text.size() || !follows_[static_cast<unsigned char>(text[at])]) return 0;
  for (const std::string_view marker : markers_.after) {
    const bool abbreviation = marker.ends_with('.');
    const std::string_view word = abbreviation ? marker.substr(0, marker.size() - 1) : marker;
    if ((text[at] | 0x20) != (word.front() | 0x20)) continue;
    const size_t length = MatchAt(text, at, word, HasCapital(word));
    if (length == 0 || WordAt(text, at + length)) continue;
    const size_t stop = at + length;
    const bool with_stop = abbreviation && stop < text.size() && text[stop] == '.';
    // A marker touching the number after it is that number's: "1.000 Pts.2.000".
    const size_t next = stop + (with_stop ? 1 : 0);
    if (next < text.size() && IsDigit(text[next])) continue;
    // In "500 Pts. y" the stop goes into the amount; in "500 Pts. El" it is left to close the
    // sentence.
    if (with_stop && !EndsSentence(text, stop + 1)) return length + 1;
    return length;
  }
  return 0;
}

// Looks back from the number over up to three spaces and returns where the marker begins. `begin`
// is worked out from the marker's own byte count, so the match must have exactly that length to
// end where the spaces start.
std::optional<size_t> AmountFinder::MarkerBefore(std::string_view text, size_t number_start) const {
  size_t end = number_start;
  for (int i = 0; i < kMostSpaces; ++i) {
    const size_t space = SpaceBefore(text, end);
    if (space == 0) break;
    end -= space;
  }
  for (const std::string_view marker : markers_.before) {
    const bool abbreviation = marker.ends_with('.');
    const std::string_view word = abbreviation ? marker.substr(0, marker.size() - 1) : marker;
    for (const bool with_stop : {true, false}) {
      if (with_stop && !abbreviation) continue;
      const size_t length = word.size() + (with_stop ? 1 : 0);
      if (length > end) continue;
      const size_t begin = end - length;
      if (with_stop && text[end - 1] != '.') continue;
      if ((text[begin + word.size() - 1] | 0x20) != (word.back() | 0x20)) continue;
      if (MatchAt(text, begin, word, HasCapital(word)) != word.size()) continue;
      if (WordBefore(text, begin)) continue;
      return begin;
    }
  }
  return std::nullopt;
}

// Decides whether an amount starts at `start`, which must lie inside the text. With
// marker_required, figures need a marker before or after them, or a decimal sign where the form
// lets that mark an amount; without it, plain figures pass as well. Number words need a marker
// behind in both cases.
std::optional<FoundAmount> AmountFinder::Found(std::string_view text, size_t start,
                                               bool marker_required) const {
  const auto first = static_cast<unsigned char>(text[start]);
  FoundAmount found{start, start, start, false, std::nullopt};
  if (!IsDigit(first)) return InWords(text, start);
  size_t tail;  // the end of the number and of any multiplier
  std::optional<size_t> before;
  if (start > 0) {
    const auto previous = static_cast<unsigned char>(text[start - 1]);
    const bool after_digit = start > 1 && IsDigit(text[start - 2]);
    if (WordBefore(text, start)) {
      // Letters touching the number: "ref25", unless they are an abbreviation's stop.
      return std::nullopt;
    }
    const bool separator = previous == '.' || previous == '/' || previous == ',' ||
                           previous == ':' || previous == '-' || previous == '\'';
    // In "12/05" the 05 is not a number of its own, nor is the second line of a broken number.
    if ((separator && after_digit) || ContinuesBrokenNumber(text, start)) return std::nullopt;
    // A dash after a letter is a hyphen, so the 25 in "A-25" stays positive; a real sign moves
    // begin and number onto itself.
    if (previous == '-' && !WordBefore(text, start - 1)) {
      found.negative = true;
      found.begin = found.number = start - 1;
    }
  }
  // Before and after the number there must be a byte that may begin or end a marker.
  size_t previous = found.begin;
  for (int i = 0; i < kMostSpaces; ++i) previous -= SpaceBefore(text, previous);
  const bool may_have_before =
      previous > 0 && precedes_[static_cast<unsigned char>(text[previous - 1])];
  if (!may_have_before && marker_required) {
    // The number ends within the run of figures and separators; no more than spaces and a
    // line end may lie between it and its marker, unless its decimal sign marks it.
    size_t run = start;
    bool decimal_sign = false;
    while (run < text.size() && run - start <= kLongestNumber) {
      if (IsDigit(text[run])) {
        ++run;
      } else if (const size_t length = SeparatorAt(text, run)) {
        decimal_sign |= text.substr(run, length) == form_.decimal;
        run += length;
      } else if (text[run] == '-' && run > start && (text[run - 1] == '.' || text[run - 1] == ',')) {
        ++run;
      } else {
        break;
      }
    }
    const size_t next = SkipGap(text, run);
    if (!(decimal_sign && form_.decimal_marks) &&
        (next >= text.size() || !follows_[static_cast<unsigned char>(text[next])]))
      return std::nullopt;
  }
  const std::optional<Number> number = ReadNumber(text, start);
  if (!number) return std::nullopt;
  tail = number->end;
  found.value = number->value;
  if (may_have_before) before = MarkerBefore(text, found.begin);
  // Seven bare digits after the code drop the marker, as in "ESP 1234567"; "ESP 1.234.567" keeps
  // it. A marker behind the number can still make it an amount.
  if (before && !found.negative && text.substr(*before).starts_with(markers_.code) &&
      ((!number->grouped && number->digits > 6) || AfterCountryLabel(text, *before))) {
    // A passport's or a postal code's number after the country's code.
    before.reset();
  }
  if (before) found.begin = *before;
  const size_t spaced = SkipSpaces(text, tail);
  // "En 1998 mil pesetas": a year is not the multiplier's number.
  const bool year = !number->grouped && number->digits == 4 && text[start] == '1' &&
                    (text[start + 1] == '8' || text[start + 1] == '9');
  const bool year_2000 = !number->grouped && number->digits == 4 && text[start] == '2' &&
                         text[start + 1] == '0';
  // The multiplier needs a space before it and no year in front. Its power goes into the exponent:
  // 25 with a power of 3 becomes 25 × 10^3.
  if (const std::optional<MultiplierFound> multiplier = MultiplierAt(text, spaced);
      multiplier && spaced > tail && !year && !year_2000) {
    tail = spaced + multiplier->length;
    if (found.value) found.value->exponent += multiplier->power;
  }
  // The decimal sign is marker enough here, so the amount ends at the figures or multiplier and a
  // marker behind is not taken in.
  if (number->decimal_sign && form_.decimal_marks) {
    found.end = tail;
    return found;
  }
  const std::optional<size_t> end = MarkedEnd(text, tail);
  if (end) {
    found.end = *end;
    return found;
  }
  // With no marker behind, one in front suffices, but figures running straight into a letter are
  // turned down even then.
  if ((!before && marker_required) || WordAt(text, tail)) return std::nullopt;
  found.end = tail;
  return found;
}

// The offset past the marker that follows `tail`, directly or after "de". For "3.000.000 de
// pesetas" tail is 9, the gap 1, "de " 3 and the marker 7, giving 20.
std::optional<size_t> AmountFinder::MarkedEnd(std::string_view text, size_t tail) const {
  const size_t marker_at = SkipGap(text, tail);
  if (const size_t marker = MarkerAfter(text, marker_at)) return marker_at + marker;
  const size_t of = OfAt(text, marker_at);
  if (of == 0) return std::nullopt;
  if (const size_t marker = MarkerAfter(text, marker_at + of)) return marker_at + of + marker;
  return std::nullopt;
}

// Unlike figures, words have no negative form here, and a marker in front does not count; one must
// follow.
std::optional<FoundAmount> AmountFinder::InWords(std::string_view text, size_t start) const {
  if (WordBefore(text, start)) return std::nullopt;
  const std::optional<WordsNumber> number = ReadNumberWords(text, start);
  if (!number) return std::nullopt;
  const std::optional<size_t> end = MarkedEnd(text, number->end);
  if (!end) return std::nullopt;
  TypedAmount value{number->value, 0};
  // Gives the same form as ValueOf: 3000 becomes 3 and 3. Without the test for zero the loop would
  // not end.
  while (value.coefficient != 0 && value.coefficient % 10 == 0) {
    value.coefficient /= 10;
    ++value.exponent;
  }
  return FoundAmount{start, start, *end, false, value};
}

// Writes the amount rounded to the target's decimals, working on the digits of its count of
// smallest units. Returns nullopt when rounding gives no value or the count reaches kLargestShown.
std::optional<std::string> AmountText(const ExactAmount& amount, const Currency& to,
                                      const NumberForm& form, bool negative) {
  const std::optional<wide::U128> rounded = amount.Rounded(to.decimals);
  if (!rounded || rounded->hi != 0 || rounded->lo >= kLargestShown) return std::nullopt;
  std::string digits = std::to_string(rounded->lo);
  const size_t decimals = static_cast<size_t>(to.decimals);
  // Pads so that a figure stands before the decimal sign: 5 with two decimals becomes "005", shown
  // as 0 units and 05.
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  const size_t units = digits.size() - decimals;
  std::string text;
  // A negative amount that rounds to zero gets no sign.
  if (negative && rounded->lo != 0) text += '-';
  for (size_t i = 0; i < units; ++i) {
    // Counts the unit digits still to come, so 1234567 breaks before its second and fifth digits:
    // 1, 234 and 567.
    if (i > 0 && (units - i) % 3 == 0) {
      text += form.shown_thousands.empty() ? form.thousands.front() : form.shown_thousands;
    }
    text += digits[i];
  }
  if (decimals > 0) {
    text += form.shown_decimal.empty() ? form.decimal : form.shown_decimal;
    text.append(digits, units);
  }
  return text;
}

}  // namespace monvirta
