/*
 * Reads numbers spelled out in Spanish, Galician, Catalan or Basque, so that "dos millones y
 * medio" gives 2500000. ReadNumberWords walks the text word by word: NumberWordAt folds a word to
 * plain small letters and looks it up in a sorted table, and NextWord steps over the gap to the
 * next. The kind of each word decides how it changes the running sums, and a word that does not
 * fit ends the number before it. Two small tables, built from the word table at compile time, rule
 * out most other text without a search.
 */
#include "documents/number_words.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace monvirta {
namespace {

// kValue and kScore add the value in the table; the other kinds act on the words around them and
// carry 0.
enum class Kind : uint8_t {
  kValue,     // adds its value: "veinte", "ehun"
  kScore,     // Basque tens that a number below twenty follows: "hogeita hamar" is 30
  kHundreds,  // multiplies the unit before it by a hundred: the Catalan "cinc-centes"
  kThousand,
  kMillion,
  kBillion,  // 10^12
  kHalf,     // "medio millón", "dos millones y medio", "milioi erdi"
  kJoin,     // "y", "i", "e", "eta"
};

struct NumberWord {
  std::string_view word;  // lower case, without accents
  Kind kind;
  uint16_t value;
};

// Spanish, Galician, Catalan (with its Valencian forms) and Basque, sorted for the search.
constexpr NumberWord kWords[] = {
    {"bat", Kind::kValue, 1}, {"bederatzi", Kind::kValue, 9},
    {"bederatziehun", Kind::kValue, 900}, {"berrehun", Kind::kValue, 200},
    {"berrogei", Kind::kValue, 40}, {"berrogeita", Kind::kScore, 40},
    {"bi", Kind::kValue, 2}, {"bilio", Kind::kBillion, 0},
    {"bilioi", Kind::kBillion, 0}, {"bilions", Kind::kBillion, 0},
    {"billon", Kind::kBillion, 0}, {"billones", Kind::kBillion, 0},
    {"billons", Kind::kBillion, 0}, {"bost", Kind::kValue, 5},
    {"bostehun", Kind::kValue, 500}, {"catorce", Kind::kValue, 14},
    {"catorze", Kind::kValue, 14}, {"catro", Kind::kValue, 4},
    {"catrocentas", Kind::kValue, 400}, {"catrocentos", Kind::kValue, 400},
    {"cen", Kind::kValue, 100}, {"cent", Kind::kValue, 100},
    {"centes", Kind::kHundreds, 0}, {"cento", Kind::kValue, 100},
    {"cents", Kind::kHundreds, 0}, {"cien", Kind::kValue, 100},
    {"ciento", Kind::kValue, 100}, {"cinc", Kind::kValue, 5},
    {"cinco", Kind::kValue, 5}, {"cincocentas", Kind::kValue, 500},
    {"cincocentos", Kind::kValue, 500}, {"cincuenta", Kind::kValue, 50},
    {"cinquanta", Kind::kValue, 50}, {"corenta", Kind::kValue, 40},
    {"cuarenta", Kind::kValue, 40}, {"cuatro", Kind::kValue, 4},
    {"cuatrocientas", Kind::kValue, 400}, {"cuatrocientos", Kind::kValue, 400},
    {"denou", Kind::kValue, 19}, {"desset", Kind::kValue, 17},
    {"deu", Kind::kValue, 10}, {"devuit", Kind::kValue, 18},
    {"dez", Kind::kValue, 10}, {"dezanove", Kind::kValue, 19},
    {"dezaoito", Kind::kValue, 18}, {"dezaseis", Kind::kValue, 16},
    {"dezasete", Kind::kValue, 17}, {"diecinueve", Kind::kValue, 19},
    {"dieciocho", Kind::kValue, 18}, {"dieciseis", Kind::kValue, 16},
    {"diecisiete", Kind::kValue, 17}, {"diez", Kind::kValue, 10},
    {"dihuit", Kind::kValue, 18}, {"dinou", Kind::kValue, 19},
    {"disset", Kind::kValue, 17}, {"divuit", Kind::kValue, 18},
    {"doce", Kind::kValue, 12}, {"dos", Kind::kValue, 2},
    {"doscientas", Kind::kValue, 200}, {"doscientos", Kind::kValue, 200},
    {"dotze", Kind::kValue, 12}, {"dous", Kind::kValue, 2},
    {"douscentos", Kind::kValue, 200}, {"duas", Kind::kValue, 2},
    {"duascentas", Kind::kValue, 200}, {"dues", Kind::kValue, 2},
    {"e", Kind::kJoin, 0}, {"ehun", Kind::kValue, 100},
    {"erdi", Kind::kHalf, 0}, {"eta", Kind::kJoin, 0},
    {"hamabi", Kind::kValue, 12}, {"hamabost", Kind::kValue, 15},
    {"hamahiru", Kind::kValue, 13}, {"hamaika", Kind::kValue, 11},
    {"hamalau", Kind::kValue, 14}, {"hamar", Kind::kValue, 10},
    {"hamasei", Kind::kValue, 16}, {"hamazazpi", Kind::kValue, 17},
    {"hemeretzi", Kind::kValue, 19}, {"hemezortzi", Kind::kValue, 18},
    {"hirrogei", Kind::kValue, 60}, {"hiru", Kind::kValue, 3},
    {"hirurehun", Kind::kValue, 300}, {"hirurogei", Kind::kValue, 60},
    {"hirurogeita", Kind::kScore, 60}, {"hogei", Kind::kValue, 20},
    {"hogeita", Kind::kScore, 20}, {"huit", Kind::kValue, 8},
    {"huitanta", Kind::kValue, 80}, {"i", Kind::kJoin, 0},
    {"lau", Kind::kValue, 4}, {"laurehun", Kind::kValue, 400},
    {"laurogei", Kind::kValue, 80}, {"laurogeita", Kind::kScore, 80},
    {"media", Kind::kHalf, 0}, {"medio", Kind::kHalf, 0},
    {"mig", Kind::kHalf, 0}, {"mil", Kind::kThousand, 0},
    {"mila", Kind::kThousand, 0}, {"milio", Kind::kMillion, 0},
    {"milioi", Kind::kMillion, 0}, {"milions", Kind::kMillion, 0},
    {"millon", Kind::kMillion, 0}, {"millones", Kind::kMillion, 0},
    {"millons", Kind::kMillion, 0}, {"noranta", Kind::kValue, 90},
    {"nou", Kind::kValue, 9}, {"nove", Kind::kValue, 9},
    {"novecentas", Kind::kValue, 900}, {"novecentos", Kind::kValue, 900},
    {"novecientas", Kind::kValue, 900}, {"novecientos", Kind::kValue, 900},
    {"noventa", Kind::kValue, 90}, {"nueve", Kind::kValue, 9},
    {"ochenta", Kind::kValue, 80}, {"ocho", Kind::kValue, 8},
    {"ochocientas", Kind::kValue, 800}, {"ochocientos", Kind::kValue, 800},
    {"oitenta", Kind::kValue, 80}, {"oito", Kind::kValue, 8},
    {"oitocentas", Kind::kValue, 800}, {"oitocentos", Kind::kValue, 800},
    {"once", Kind::kValue, 11}, {"onze", Kind::kValue, 11},
    {"quaranta", Kind::kValue, 40}, {"quatre", Kind::kValue, 4},
    {"quince", Kind::kValue, 15}, {"quinentas", Kind::kValue, 500},
    {"quinentos", Kind::kValue, 500}, {"quinientas", Kind::kValue, 500},
    {"quinientos", Kind::kValue, 500}, {"quinze", Kind::kValue, 15},
    {"sei", Kind::kValue, 6}, {"seiehun", Kind::kValue, 600},
    {"seis", Kind::kValue, 6}, {"seiscentas", Kind::kValue, 600},
    {"seiscentos", Kind::kValue, 600}, {"seiscientas", Kind::kValue, 600},
    {"seiscientos", Kind::kValue, 600}, {"seixanta", Kind::kValue, 60},
    {"sesenta", Kind::kValue, 60}, {"set", Kind::kValue, 7},
    {"setanta", Kind::kValue, 70}, {"sete", Kind::kValue, 7},
    {"setecentas", Kind::kValue, 700}, {"setecentos", Kind::kValue, 700},
    {"setecientas", Kind::kValue, 700}, {"setecientos", Kind::kValue, 700},
    {"setenta", Kind::kValue, 70}, {"setze", Kind::kValue, 16},
    {"siete", Kind::kValue, 7}, {"sis", Kind::kValue, 6},
    {"trece", Kind::kValue, 13}, {"treinta", Kind::kValue, 30},
    {"trenta", Kind::kValue, 30}, {"tres", Kind::kValue, 3},
    {"trescentas", Kind::kValue, 300}, {"trescentos", Kind::kValue, 300},
    {"trescientas", Kind::kValue, 300}, {"trescientos", Kind::kValue, 300},
    {"tretze", Kind::kValue, 13}, {"trinta", Kind::kValue, 30},
    {"u", Kind::kValue, 1}, {"un", Kind::kValue, 1},
    {"una", Kind::kValue, 1}, {"unha", Kind::kValue, 1},
    {"uno", Kind::kValue, 1}, {"veinte", Kind::kValue, 20},
    {"veinticinco", Kind::kValue, 25}, {"veinticuatro", Kind::kValue, 24},
    {"veintidos", Kind::kValue, 22}, {"veintinueve", Kind::kValue, 29},
    {"veintiocho", Kind::kValue, 28}, {"veintiseis", Kind::kValue, 26},
    {"veintisiete", Kind::kValue, 27}, {"veintitres", Kind::kValue, 23},
    {"veintiun", Kind::kValue, 21}, {"veintiuna", Kind::kValue, 21},
    {"veintiuno", Kind::kValue, 21}, {"vint", Kind::kValue, 20},
    {"vinte", Kind::kValue, 20}, {"vuit", Kind::kValue, 8},
    {"vuitanta", Kind::kValue, 80}, {"y", Kind::kJoin, 0},
    {"zazpi", Kind::kValue, 7}, {"zazpiehun", Kind::kValue, 700},
    {"zortzi", Kind::kValue, 8}, {"zortziehun", Kind::kValue, 800},
};
// The letters of "cuatrocientos" and "bederatziehun". NumberWordAt gives up on a longer word, so a
// longer entry in the table would need this raised to be found.
constexpr size_t kLongestWord = 13;
// The binary search in NumberWordAt could miss an entry standing out of order, so a word added in
// the wrong place stops the build.
static_assert(std::is_sorted(std::begin(kWords), std::end(kWords),
                             [](const NumberWord& a, const NumberWord& b) { return a.word < b.word; }));

// The first three letters of each word (fewer for a shorter word), as a bit each: most
// words of a text are turned down on this one look-up, before any search.
constexpr size_t PrefixKey(std::string_view folded) {
  // A number in base 27, with a = 1 to z = 26 and 0 past the end of a short word: "bat" is 2 · 729
  // + 1 · 27 + 20 = 1505, which is bit 33 of element 23 in kPrefixes. The letters must be folded
  // already.
  size_t key = 0;
  for (size_t i = 0; i < 3; ++i) key = key * 27 + (i < folded.size() ? folded[i] - 'a' + 1 : 0);
  return key;
}

constexpr std::array<uint64_t, (kNumberWordPrefixKeys + 63) / 64> kPrefixes = [] {
  std::array<uint64_t, (kNumberWordPrefixKeys + 63) / 64> prefixes{};
  for (const NumberWord& word : kWords) {
    const size_t key = PrefixKey(word.word);
    prefixes[key / 64] |= uint64_t{1} << (key % 64);
  }
  return prefixes;
}();

constexpr std::array<bool, 256> kStarts = [] {
  std::array<bool, 256> starts{};
  for (const NumberWord& word : kWords) {
    // These words cannot begin a number, so their letters count only where another word shares
    // them: "e" is in through "ehun", while "y" and "i" stay out.
    if (word.kind == Kind::kJoin || word.kind == Kind::kHundreds) continue;
    const auto c = static_cast<unsigned char>(word.word.front());
    starts[c] = starts[c ^ 0x20] = true;
  }
  return starts;
}();

// The letter at `at` folded to a lower-case ASCII letter, with its length: "Ó" → 'o', 2.
// Letters other than those of the number words give length 0.
std::pair<char, size_t> FoldedLetterAt(std::string_view text, size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return {static_cast<char>(c | 0x20), 1};
  if (c != 0xC3 || at + 1 >= text.size()) return {0, 0};
  auto next = static_cast<unsigned char>(text[at + 1]);
  // Small letters lie 0x20 above their capitals here too, but 0x97 is the sign "×".
  if (next >= 0x80 && next <= 0x9E && next != 0x97) next += 0x20;  // "Ú" → "ú"
  // "à" to "ä"; "å", "æ" and "ç" come next and fall through to length 0.
  if (next >= 0xA0 && next <= 0xA4) return {'a', 2};
  if (next >= 0xA8 && next <= 0xAB) return {'e', 2};
  if (next >= 0xAC && next <= 0xAF) return {'i', 2};
  if (next == 0xB1) return {'n', 2};
  if (next >= 0xB2 && next <= 0xB6) return {'o', 2};
  if (next >= 0xB9 && next <= 0xBC) return {'u', 2};
  return {0, 0};
}

// Bytes from 0x80 up count as letters, so a word running on into a letter that FoldedLetterAt does
// not know is not cut short: "unç" is not read as "un".
bool IsLetterByte(unsigned char c) {
  return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c >= 0x80;
}

struct WordAt {
  const NumberWord* word;
  size_t end;
};

// The number word at `at`, which must be a whole word.
std::optional<WordAt> NumberWordAt(std::string_view text, size_t at) {
  char folded[kLongestWord];
  size_t length = 0;
  while (at < text.size()) {
    const auto [letter, bytes] = FoldedLetterAt(text, at);
    if (bytes == 0) break;
    if (length == kLongestWord) return std::nullopt;
    folded[length++] = letter;
    at += bytes;
    // Three letters settle the prefix, so "casa" is dropped at "cas" without folding the rest.
    if (length == 3) {
      const size_t key = PrefixKey({folded, 3});
      if ((kPrefixes[key / 64] >> (key % 64) & 1) == 0) return std::nullopt;
    }
  }
  if (length == 0 || (at < text.size() && IsLetterByte(static_cast<unsigned char>(text[at]))))
    return std::nullopt;
  const std::string_view word(folded, length);
  const size_t key = PrefixKey(word);
  // Needed for words of one or two letters, which never reach the check in the loop: "de" is
  // dropped here, "un" goes on.
  if ((kPrefixes[key / 64] >> (key % 64) & 1) == 0) return std::nullopt;
  const auto found = std::lower_bound(std::begin(kWords), std::end(kWords), word,
                                      [](const NumberWord& a, std::string_view b) { return a.word < b; });
  if (found == std::end(kWords) || found->word != word) return std::nullopt;
  return WordAt{found, at};
}

// The start of the next word after `at`: across a Catalan hyphen, or across spaces and at
// most one line end.
size_t NextWord(std::string_view text, size_t at, bool& hyphen) {
  hyphen = at < text.size() && text[at] == '-';
  // Spaces after a hyphen are not skipped, so "dos- cents" ends at "dos".
  if (hyphen) return at + 1;
  const size_t start = at;
  bool line_end = false;
  // Words set far apart are not joined: nine spaces leave `at` on the last of them, and the
  // caller, finding no letter there, ends the number.
  while (at < text.size() && at - start < 8) {
    const char c = text[at];
    if (c == ' ' || c == '\t') {
      ++at;
    } else if (c == '\xc2' && at + 1 < text.size() && text[at + 1] == '\xa0') {
      at += 2;
    } else if ((c == '\n' || c == '\r') && !line_end) {
      // A blank line brings a second line end, which stops the loop and so ends the number; "\r\n"
      // counts as one.
      line_end = true;
      at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    } else {
      break;
    }
  }
  return at;
}

constexpr uint64_t kPowers[] = {1'000'000, 1'000'000'000'000};
// 10^18, which a result must stay below; a uint64_t holds up to about 1.8 · 10^19.
constexpr uint64_t kLargest = 1'000'000'000'000'000'000u;

}  // namespace

constinit const std::array<uint64_t, (kNumberWordPrefixKeys + 63) / 64> kNumberWordPrefixes =
    kPrefixes;

bool MayStartNumberWords(unsigned char byte) {
  return kStarts[byte];
}

// The sums follow the spoken order: "dos mil millones quinientos mil" goes from 2 to 2000, moves
// 2000 · 1000000 into `total`, then goes from 500 to 500000, and gives 2000500000. `start` must be
// the first byte of a word, as what stands before it is not looked at: from the "d" of "odos" this
// would read 2.
std::optional<WordsNumber> ReadNumberWords(std::string_view text, size_t start) {
  uint64_t total = 0;      // the millions and billions read
  uint64_t thousands = 0;  // the thousands since the last million
  uint64_t small = 0;      // below a thousand since the last "mil"
  uint64_t below = 1000;   // the next value must be below this
  // The largest power read so far: a smaller one may follow it, never an equal one.
  uint64_t last_power = UINT64_MAX;
  uint64_t last_value = 0;  // the value just added, for the hundreds of Catalan
  bool half_next = false;   // "medio" waits for its million
  bool joined = false;      // a joining word lies before this word
  bool any = false;
  // The power whose "one" was left out ("milioi bat", "mil"), which "bat" or "erdi" may
  // still follow; 0 when none.
  uint64_t bare_power = 0;
  // Moves only past words that count, while `at` runs ahead, so a trailing "y" stays outside: "dos
  // y casa" ends after "dos".
  size_t end = start;
  size_t at = start;
  while (at < text.size()) {
    const std::optional<WordAt> found = NumberWordAt(text, at);
    if (!found) break;
    const NumberWord& word = *found->word;
    // A bare power lasts for one word, a joining word included. That tells "milioi erdi", 500000,
    // from "milioi eta erdi", 1500000.
    const uint64_t previous_bare = bare_power;
    bare_power = 0;
    bool ok = true;
    switch (word.kind) {
      case Kind::kJoin:
        ok = any && !joined && !half_next;
        break;
      case Kind::kValue:
      case Kind::kScore:
        // Added as a value, this "bat" would give 1000001. "mila bat" is likewise 1000, but "mila
        // eta bat" and "mil uno" are 1001.
        if (previous_bare != 0 && word.value == 1 && !joined && word.word == "bat") {
          break;  // "milioi bat": the one of the power before
        }
        // In "treinta y cinco" 30 lowers `below` to 10 and 5 fits; in "dos tres" 2 lowers it to 1,
        // so the number ends at 2.
        ok = word.value < below && !half_next;
        if (!ok) break;
        small += word.value;
        last_value = word.value;
        // What may still follow: up to 19 after "hogeita", 99 after "cien", 9 after "treinta" or
        // "diez" ("diez y seis" is 16), and no value after the likes of "cinco" or "quince".
        below = word.kind == Kind::kScore           ? 20
                : word.value % 100 == 0             ? 100
                : word.value == 10 || (word.value >= 20 && word.value % 10 == 0) ? 10
                                                                              : 1;
        break;
      case Kind::kHundreds:
        // Only in "dos-cents", right after the unit.
        ok = at > start && text[at - 1] == '-' && small == last_value && last_value >= 2 &&
             last_value <= 9;
        if (ok) {
          // Replaces the unit, from 2 to 200 in "dos-cents". The test of `small` against
          // `last_value` keeps out "trenta-dos-cents", where 32 is not 2.
          small = last_value * 100;
          below = 100;
        }
        break;
      case Kind::kThousand:
        // One "mil" between millions: "mil doscientos mil" ends at 1200.
        ok = thousands == 0 && !half_next && !joined;
        if (ok) {
          if (small == 0) bare_power = 1000;
          // "mil" with nothing before it is one thousand, else it multiplies: "cien mil" is 100 ·
          // 1000. Clearing `small` and resetting `below` lets hundreds follow, as in "mil
          // novecientos".
          thousands = (small == 0 ? 1 : small) * 1000;
          small = 0;
          below = 1000;
        }
        break;
      case Kind::kMillion:
      case Kind::kBillion: {
        const uint64_t power = kPowers[word.kind == Kind::kBillion ? 1 : 0];
        uint64_t section = thousands + small;
        // Only Basque starts with its million: "milioi bat"; "millones" alone is none.
        const bool basque = word.word.ends_with("oi");
        // Powers must fall, as in "un billón dos millones", 1000002000000.
        ok = power < last_power && !joined && (section < 1'000'000) &&
             (any || half_next || basque);
        if (!ok) break;
        if (half_next) {
          ok = section == 0;
          total += power / 2;
          half_next = false;
        } else {
          if (section == 0) {
            bare_power = power;
            section = 1;
          }
          // Dividing first keeps the product from wrapping round before it is compared.
          if (section > kLargest / power || total > kLargest - section * power) return std::nullopt;
          total += section * power;
        }
        last_power = power;
        thousands = small = 0;
        below = 1000;
        break;
      }
      case Kind::kHalf:
        // The half is of the last power and must stand right after it: 2000000 + 500000 here,
        // while "un billón y medio" adds 5 · 10^11.
        if (joined && last_power != UINT64_MAX && thousands + small == 0) {
          total += last_power / 2;  // "dos millones y medio"
          below = 1;
        } else if (!joined && previous_bare >= 1'000'000) {
          // The whole million went into `total` when "milioi" was read, so half of it is taken
          // back.
          total -= previous_bare / 2;  // "milioi erdi": half a million
          below = 1;
        } else if (!joined && !any) {
          half_next = true;  // "medio millón"
        } else {
          ok = false;
        }
        break;
    }
    // What was read up to `end` still counts; the word that does not fit is left out.
    if (!ok) break;
    if (word.kind == Kind::kJoin) {
      joined = true;
    } else {
      joined = false;
      // "medio" alone is no number; it counts once its million follows.
      if (!half_next) {
        any = true;
        end = found->end;
      }
    }
    bool hyphen = false;
    const size_t next = NextWord(text, found->end, hyphen);
    // Punctuation, a digit or the end of the text closes the number: "dos, tres" is read as 2.
    if (next == found->end || next >= text.size() ||
        !IsLetterByte(static_cast<unsigned char>(text[next]))) {
      break;
    }
    at = next;
  }
  // Turns down a "medio" whose million never came, as in "medio kilo".
  if (!any || half_next) return std::nullopt;
  const uint64_t value = total + thousands + small;
  if (value >= kLargest) return std::nullopt;
  return WordsNumber{end, value};
}

}  // namespace monvirta
