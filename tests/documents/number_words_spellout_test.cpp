// Amounts in words as an independent speller writes them, read back: libnumbertext's
// spellout (Debian's libnumbertext-tools, with the Spanish, Catalan and Galician rules of
// libnumbertext-data) spells each amount of a table of ranges and random amounts up to
// 10^12 with its currency's word, feminine (pesetas) and masculine (marks); each must be
// found inside a sentence, in lower and upper case, as that amount, and its euro amount
// must be the exact one, worked out with GMP's rationals.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/currency.h"
#include "documents/amount_finder.h"

namespace monvirta {
namespace {

// spellout's words for each amount, in order: `spellout -l LANG "ESP 17500000" ...` writes
// one line per argument ("diecisiete millones quinientas mil pesetas").
std::vector<std::string> Spelled(const std::string& language, const std::string& code,
                                 const std::vector<uint64_t>& amounts) {
  std::vector<std::string> lines;
  constexpr size_t kBatch = 400;
  for (size_t first = 0; first < amounts.size(); first += kBatch) {
    // The arguments are a fixed language, a currency code and digits: nothing to quote.
    std::string command = std::string(MONVIRTA_SPELLOUT) + " -l " + language;
    for (size_t i = first; i < std::min(amounts.size(), first + kBatch); ++i)
      command += " '" + code + " " + std::to_string(amounts[i]) + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string line;
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      lines.push_back(line);
      line.clear();
    }
    if (pclose(pipe) != 0) return {};
  }
  return lines;
}

// spellout's text as a sentence's words: its spaces single, and the currency's word added
// where its rules for the language leave it out (the Spanish and Galician marks), or cut
// after it.
std::string Tidied(const std::string& spelled, std::string_view missing_word) {
  std::string words;
  for (const char c : spelled) {
    if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
    words += c;
  }
  if (!words.empty() && words.back() == ' ') words.pop_back();
  // The adjective after the Catalan mark is no part of the amount: "marcs alemanys".
  for (const std::string_view adjective : {" alemanys", " alemany"}) {
    if (words.ends_with(adjective)) words.resize(words.size() - adjective.size());
  }
  const bool has_word = words.find("pes") != std::string::npos ||
                        words.find("marc") != std::string::npos;
  if (!has_word) {
    words += ' ';
    words += missing_word;
  }
  return words;
}

// Upper case of ASCII and of Latin-1's letters in UTF-8: "millón" → "MILLÓN".
std::string Upper(std::string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'a' && c <= 'z') text[i] = static_cast<char>(c - 0x20);
    if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) text[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    }
  }
  return text;
}

// The euro amount of `units` of a currency at `rate`, rounded half up to cents, by GMP.
std::string ExactEuros(uint64_t units, std::string_view rate) {
  // "166.386" → 166386 / 1000.
  std::string rate_digits;
  mpz_class rate_scale = 1;
  for (bool decimals = false; const char c : rate) {
    if (c == '.') {
      decimals = true;
      continue;
    }
    rate_digits += c;
    if (decimals) rate_scale *= 10;
  }
  const mpq_class euros =
      mpq_class(mpz_class(std::to_string(units)) * rate_scale, mpz_class(rate_digits));
  const mpq_class cents = euros * 100 + mpq_class(1, 2);
  const mpz_class whole = mpz_class(cents.get_num() / cents.get_den());
  std::string digits = whole.get_str();
  if (digits.size() < 3) digits = std::string(3 - digits.size(), '0') + digits;
  std::string text;
  const size_t units_length = digits.size() - 2;
  for (size_t i = 0; i < units_length; ++i) {
    if (i > 0 && (units_length - i) % 3 == 0) text += '.';
    text += digits[i];
  }
  return text + "," + digits.substr(units_length);
}

std::vector<uint64_t> TableOfAmounts() {
  std::vector<uint64_t> amounts;
  for (uint64_t n = 1; n <= 1100; ++n) amounts.push_back(n);
  for (uint64_t power = 10'000; power <= 1'000'000'000'000; power *= 10) {
    for (const uint64_t near : {power - 1, power, power + 1, 2 * power - 1, 5 * power / 10,
                                power + power / 2, 21 * power / 10, 99 * power / 100}) {
      if (near >= 1 && near < 1'000'000'000'000) amounts.push_back(near);
    }
  }
  std::mt19937_64 random(1998);  // fixed, so that a failure repeats
  for (int i = 0; i < 600; ++i) {
    const int digits = 1 + i % 12;
    uint64_t limit = 1;
    for (int d = 0; d < digits; ++d) limit *= 10;
    amounts.push_back(1 + random() % (limit - 1));
  }
  return amounts;
}

TEST(NumberWordsSpelloutTest, EveryAmountSpelledReadsBackAsItself) {
  if (!std::filesystem::exists(MONVIRTA_SPELLOUT)) {
    GTEST_SKIP() << "libnumbertext's spellout is not installed (" << MONVIRTA_SPELLOUT
                 << "): install libnumbertext-tools and libnumbertext-data";
  }
  const std::vector<uint64_t> amounts = TableOfAmounts();
  const Currency& mark = *FindCurrency("DEM");
  struct Run {
    const char* language;
    const Currency& currency;
    const char* missing_word;
  };
  const Run runs[] = {{"es", kPeseta, "pesetas"}, {"ca", kPeseta, "pessetes"},
                      {"gl", kPeseta, "pesetas"}, {"es", mark, "marcos"},
                      {"ca", mark, "marcs"},      {"gl", mark, "marcos"}};
  for (const Run& run : runs) {
    const std::vector<std::string> spelled =
        Spelled(run.language, std::string(run.currency.code), amounts);
    ASSERT_EQ(spelled.size(), amounts.size()) << "spellout failed for " << run.language;
    const AmountFinder finder(run.currency, NumberFormOf(run.currency));
    const CurrencyConversion to_euro(run.currency, kEuro, std::nullopt);
    for (size_t i = 0; i < amounts.size(); ++i) {
      const std::string words = Tidied(spelled[i], run.missing_word);
      for (const std::string& cased : {words, Upper(words)}) {
        const std::string sentence = "Se pagaron " + cased + ", y nada más.";
        SCOPED_TRACE(std::string(run.language) + ": " + sentence);
        const size_t start = sentence.find(' ', 3) + 1;
        const std::optional<FoundAmount> found = finder.At(sentence, start, true);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(sentence.substr(found->begin, found->end - found->begin), cased);
        ASSERT_TRUE(found->value.has_value());
        const std::optional<ExactAmount> euros = to_euro.Convert(*found->value);
        ASSERT_TRUE(euros.has_value());
        EXPECT_EQ(AmountText(*euros, kEuro, SpanishNumberForm(), false),
                  ExactEuros(amounts[i], run.currency.rate));
      }
    }
  }
}

}  // namespace
}  // namespace monvirta
