#include "documents/number_words.h"

#include <gtest/gtest.h>

#include <string>

namespace monvirta {
namespace {

struct Read {
  std::string words;  // the words the number took
  uint64_t value;
  friend bool operator==(const Read&, const Read&) = default;
};

void PrintTo(const Read& read, std::ostream* os) {
  *os << '"' << read.words << "\" " << read.value;
}

std::optional<Read> ReadAt0(std::string_view text) {
  const std::optional<WordsNumber> number = ReadNumberWords(text, 0);
  if (!number) return std::nullopt;
  return Read{std::string(text.substr(0, number->end)), number->value};
}

// Basque counts by twenties below a hundred ("hogeita" is twenty and, "berrogei" two
// twenties), puts the number before "mila" and "milioi" as Spanish does, but "bat" (one)
// after the word it counts: "milioi bat" is a million. Spellout has no Basque rules, so
// these come from its grammar.
TEST(NumberWordsTest, ReadsBasqueByItsGrammar) {
  const std::pair<const char*, uint64_t> cases[] = {
      {"bat", 1},
      {"hamaika", 11},
      {"hemezortzi", 18},
      {"hogei", 20},
      {"hogeita bat", 21},
      {"hogeita hamar", 30},
      {"hogeita hemeretzi", 39},
      {"berrogei", 40},
      {"berrogeita hamabost", 55},
      {"hirurogei", 60},
      {"hirurogeita hamar", 70},
      {"laurogei", 80},
      {"laurogeita hemeretzi", 99},
      {"ehun", 100},
      {"ehun eta hamar", 110},
      {"berrehun eta hogeita bost", 225},
      {"bederatziehun laurogeita hemeretzi", 999},
      {"mila", 1000},
      {"bi mila", 2000},
      {"mila eta bostehun", 1500},
      {"hogei mila", 20000},
      {"bostehun mila", 500000},
      {"milioi bat", 1000000},
      {"milioi erdi", 500000},
      {"bi milioi", 2000000},
      {"milioi bat eta berrehun mila", 1200000},
      {"hogeita hamabost milioi", 35000000},
      {"mila milioi", 1000000000},
      {"BI MILIOI ETA ERDI", 2500000},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadAt0(text), (Read{text, value}));
  }
}

TEST(NumberWordsTest, ReadsTheFormsOfTheOtherLanguages) {
  const std::pair<const char*, uint64_t> cases[] = {
      // Old spellings, accents left out, the feminine and the masculine.
      {"diez y seis", 16},
      {"VEINTIDOS", 22},
      {"UN MILLON", 1000000},
      {"quinientas mil", 500000},
      {"quinientos mil", 500000},
      {"un millón y medio", 1500000},
      {"mil millones", 1000000000},
      {"un billón doscientos mil millones", 1200000000000},
      // Catalan with its Valencian forms, hyphens and "mig".
      {"dos-cents un milions", 201000000},
      {"vint-i-u", 21},
      {"dèsset mil huit-cents", 17800},
      {"mig milió", 500000},
      // Galician.
      {"vinte e unha", 21},
      {"quiñentas mil", 500000},
      {"dúascentas", 200},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadAt0(text), (Read{text, value}));
  }
}

TEST(NumberWordsTest, StopsWhereTheNumberEnds) {
  const std::pair<const char*, Read> cases[] = {
      {"dos tres", {"dos", 2}},
      {"cien años", {"cien", 100}},
      {"treinta y pesetas", {"treinta", 30}},
      {"mil mil", {"mil", 1000}},
      {"cinco-cientos", {"cinco", 5}},
      {"veinte\n\ncinco", {"veinte", 20}},
  };
  for (const auto& [text, read] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadAt0(text), read);
  }
  for (const char* text : {"millones", "medio", "y dos", "pesetas", "unos", "milagro", "cents"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadAt0(text), std::nullopt);
  }
}

}  // namespace
}  // namespace monvirta
