#include "tools/monvirta-calc/calc.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/separators.h"
#include "platform/locale_separators.h"

namespace monvirta {
namespace {

struct CalcRun {
  int status;
  std::string out;
  std::string err;
};

class CalcTest : public testing::Test {
 protected:
  ~CalcTest() override { SetCurrentSeparators(saved_separators_); }

  static CalcRun Calc(std::vector<std::string_view> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCalc(args, in, out, err);
    return {status, out.str(), err.str()};
  }

 private:
  Separators saved_separators_ = CurrentSeparators();
};

// `before`, the separator in UTF-8, then `after`.
std::string Around(std::string_view before, char32_t separator, std::string_view after) {
  std::string text(before);
  AppendUtf8(text, separator);
  text += after;
  return text;
}

TEST_F(CalcTest, PrintsWhatTheOtherFieldShows) {
  struct Case {
    std::vector<std::string_view> args;
    const char* out;
    int status;
  };
  const Case cases[] = {
      {{"--decimal", ",", "--thousands", ".", "10"}, "1.664\n", 0},
      {{"--decimal", ",", "--thousands", ".", "--to-eur", "1"}, "0,01\n", 0},
      {{"--decimal", ",", "--thousands", ".", "1", "10", "1000"}, "166\n1.664\n166.386\n", 0},
      {{"--to-eur", "--decimal", ",", "--thousands", ".", "1000"}, "6,01\n", 0},
      {{"--to-eur", "--to-pta", "--decimal", ",", "--thousands", ".", "1000"}, "166.386\n", 0},
      {{"10", "--decimal", ",", "--thousands", "."}, "1.664\n", 0},  // options after amounts
      {{"--decimal", "?", "--thousands", "~", "10"}, "1~664\n", 0},
      {{"--decimal", "?", "--thousands", "~", "--to-eur", "1000000"}, "6~010?12\n", 0},
      {{"--decimal", ",", "--thousands", "\u00a0", "1000"}, "166\u00a0386\n", 0},
      {{"--decimal", ",", "--thousands", ".", "10000000000000000"}, "1,66386E18\n", 0},
      {{"--decimal", ",", "--thousands", ".", "1a 2,5"}, "2.080\n", 0},  // pasted, then cleaned
      {{"--decimal", ".", "--thousands", ",", "1.5"}, "250\n", 0},       // 249.579
      // After "--" everything is an amount, pasted like any other.
      {{"--decimal", ",", "--thousands", ".", "--", "-5", "--hints"}, "832\n\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, c.status);
  }
}

TEST_F(CalcTest, HintsAddTheEuroAndPesetaHintsAsColumns) {
  struct Case {
    std::vector<std::string_view> args;
    const char* out;
  };
  const Case cases[] = {
      {{"--hints", "--decimal", ",", "--thousands", ".", "1"}, "166\t1\t166,386\n"},
      {{"--hints", "--decimal", ",", "--thousands", ".", "--to-eur", "1"},
       "0,01\t0,00601012104383782\t1\n"},
      {{"--hints", "--decimal", "?", "--thousands", "~", "10000000000000000"},
       "1?66386E18\t1E16\t1?66386E18\n"},
      // A fresh window's hints stay empty when nothing converts.
      {{"--hints", "--decimal", ",", "--thousands", ".", "1.5"}, "\t\t\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(Calc(c.args).out, c.out);
  }
}

TEST_F(CalcTest, SeparatorsNotGivenComeFromTheLocale) {
  const Separators locale = ReadLocaleSeparators();
  EXPECT_EQ(Calc({"--decimal", "?", "10"}).out, Around("1", locale.thousands, "664\n"));
  EXPECT_EQ(Calc({"--thousands", "~", "--hints", "1"}).out,
            Around("166\t1\t166", locale.decimal, "386\n"));
}

TEST_F(CalcTest, AmountsThatDoNotConvertPrintAnEmptyLineAndNameTheirArgument) {
  const CalcRun run =
      Calc({"--decimal", ",", "--thousands", ".", "1", "x", "--hints", "1.5", "", "2"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "166\t1\t166,386\n\t\t\n\t\t\n\t\t\n333\t2\t332,772\n");
  EXPECT_EQ(run.err,
            "monvirta-calc: argument 6: the amount does not convert\n"
            "monvirta-calc: argument 8: the amount does not convert\n"
            "monvirta-calc: argument 9: the amount does not convert\n");
}

TEST_F(CalcTest, UsageErrorsExitWithTwoAndPrintUsageOnStandardError) {
  const std::vector<std::string_view> cases[] = {
      {"--bogus", "1"},
      {"-5"},
      {"1", "--decimal"},
      {"--decimal", ",,", "1"},
      {"--thousands", "", "1"},
      {"--decimal", "\xc3", "1"},         // broken UTF-8
      {"--thousands", "\xc2\xa0.", "1"},  // two characters
      {"--to-euros", "1"},
  };
  for (const std::vector<std::string_view>& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CalcRun run = Calc(args, "1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("monvirta-calc: ")) << run.err;
    EXPECT_NE(run.err.find("\nUsage: monvirta-calc "), std::string::npos) << run.err;
  }
}

TEST_F(CalcTest, HelpPrintsUsageOnStandardOutput) {
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"--help"}, {"1", "--help", "--bogus"}}) {
    const CalcRun run = Calc(args, "1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: monvirta-calc ")) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(CalcTest, WithoutAmountsEachLineOfInputIsOneAmount) {
  struct Case {
    const char* input;
    const char* out;
    const char* err;
  };
  const Case cases[] = {
      {"1\n10\n1000\n", "166\n1.664\n166.386\n", ""},
      {"1\r\n10\r\n1000", "166\n1.664\n166.386\n", ""},  // CRLF, no final line end
      {"", "", ""},
      {"1\r\n\r\nx\n1,5\r\n7.0\n", "166\n\n\n250\n\n",
       "monvirta-calc: line 2: the amount does not convert\n"
       "monvirta-calc: line 3: the amount does not convert\n"
       "monvirta-calc: line 5: the amount does not convert\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.input)));
    const CalcRun run = Calc({"--decimal", ",", "--thousands", "."}, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, *c.err == '\0' ? 0 : 1);
  }
}

// Many more lines than one output block: nothing lost or reordered at the block seams, and
// each line starts from a fresh window whatever the line before left behind.
TEST_F(CalcTest, StreamsManyLinesInOrder) {
  std::string input;
  std::string expected;
  for (int i = 0; i < 30000; ++i) {
    input += i % 3 == 0 ? "1\n" : i % 3 == 1 ? "x\n" : "10000000000000000\n";
    expected += i % 3 == 0   ? "166\t1\t166,386\n"
                : i % 3 == 1 ? "\t\t\n"
                             : "1,66386E18\t1E16\t1,66386E18\n";
  }
  const CalcRun run = Calc({"--hints", "--decimal", ",", "--thousands", "."}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out == expected) << "output differs";
  EXPECT_NE(run.err.find("line 29999:"), std::string::npos);
}

}  // namespace
}  // namespace monvirta
