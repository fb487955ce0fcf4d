/*
 * Drives RunCalc with arguments and input held in memory and compares the exit status, the output
 * and the messages with text written out by hand. The fixture's helper makes one whole run and
 * returns all three; tests that need short reads, failing writes or one shared output build the
 * memory files themselves. The expected figures rest on 166.386 pesetas to the euro and on
 * rounding half up. The separators in force are shared by the whole process, so the fixture puts
 * them back after each test. Option parsing, named inputs and the comparison of descriptors are
 * also called directly, and the tests on real descriptors are left out on Windows.
 */
#include "tools/monvirta-calc/calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/currency.h"
#include "core/separators.h"
#include "language/catalogue.h"
#include "platform/locale_separators.h"
#include "tests/tools/memory_files.h"
#include "tools/monvirta-calc/calc_files.h"
#include "tools/monvirta-calc/calc_options.h"
#include "version.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace monvirta {
namespace {

// What one run leaves behind, copied out of the memory files so that a test can still compare it
// after they are gone.
struct CalcRun {
  // 0 when nothing failed, 1 when at least one amount did not convert, 2 for a usage error; a
  // failed read, write or close has a status of its own.
  int status;
  std::string out;
  std::string err;
};

// Gives each test the separators that were in force before it, whatever its runs set, so that the
// tests pass in any order.
class CalcTest : public testing::Test {
 protected:
  ~CalcTest() override { SetCurrentSeparators(saved_separators_); }

  // Makes one complete run over fresh memory files. The arguments are taken by value, but they are
  // views: the text behind them must live until the call returns. The input matters only when the
  // arguments hold no amount, since a run with amounts does not read it.
  static CalcRun Calc(std::vector<std::string_view> args, const std::string& input = "") {
    MemoryInput in(input);
    MemoryOutput out;
    MemoryOutput err;
    // The last member tells the run whether output and messages go to one file. With false they
    // are kept apart, so messages are found in err and never among the results.
    const int status = RunCalc(args, {in, out, err, false});
    // Checked on each run made here, usage errors and help included: the output must be closed
    // before RunCalc returns, because closing can still report a failure.
    EXPECT_TRUE(out.closed);
    return {status, out.All(), err.All()};
  }

 private:
  // Set when the fixture is built, before the test body runs, so it holds the separators from
  // before any run of this test.
  Separators saved_separators_ = CurrentSeparators();
};

// `before`, the separator in UTF-8, then `after`.
std::string Around(std::string_view before, char32_t separator, std::string_view after) {
  std::string text(before);
  AppendUtf8(text, separator);
  text += after;
  return text;
}

// With no direction given, euros are converted to pesetas. Each amount yields one line whether or
// not it converts, so the nth line of the output belongs to the nth amount.
TEST_F(CalcTest, PrintsWhatTheOtherFieldShows) {
  struct Case {
    std::vector<std::string_view> args;
    const char* out;
    int status;
  };
  // Each result is the amount times or divided by 166.386, then rounded to the target's decimals:
  // 10 euros are 1663.86, so 1.664; 1 peseta is 0.00601 euros, so 0,01. A paste of "1a 2,5" is
  // cleaned to 12,5, which makes 2079.825 and so 2.080. After "--" the text "--hints" is an amount
  // that is no number, hence its empty line and status 1.
  const Case cases[] = {
      {{"--decimal", ",", "--thousands", ".", "10"}, "1.664\n", 0},
      {{"--decimal", ",", "--thousands", ".", "--to-eur", "1"}, "0,01\n", 0},
      {{"--decimal", ",", "--thousands", ".", "1", "10", "1000"}, "166\n1.664\n166.386\n", 0},
      {{"--to-eur", "--decimal", ",", "--thousands", ".", "1000"}, "6,01\n", 0},
      {{"10", "--decimal", ",", "--thousands", "."}, "1.664\n", 0},  // options after amounts
      {{"--decimal", ".", "--thousands", "~", "10"}, "1~664\n", 0},
      {{"--decimal", ".", "--thousands", "~", "--to-eur", "1000000"}, "6~010.12\n", 0},
      // Any thousands separator groups an amount, one the field would drop included.
      {{"--decimal", ",", "--thousands", "~", "1~000"}, "166~386\n", 0},
      {{"--decimal", ",", "--thousands", "\u00a0", "1000"}, "166\u00a0386\n", 0},
      // Read back as amounts, results are written in full however large; the window's
      // field writes them with an exponent.
      {{"--decimal", ",", "--thousands", ".", "10000000000000000"},
       "1.663.860.000.000.000.000\n", 0},
      {{"--as-pasted", "--decimal", ",", "--thousands", ".", "10000000000000000"},
       "1,66386E18\n", 0},
      {{"--decimal", ".", "--thousands", ",", "1.5"}, "250\n", 0},  // 249.579
      // After "--" everything is an amount, read like any other.
      {{"--decimal", ",", "--thousands", ".", "--", "-5", "--hints", "5"}, "\n\n832\n", 1},
      // --as-pasted: a paste into the window's field, which drops every other character.
      {{"--as-pasted", "--decimal", ",", "--thousands", ".", "1a 2,5"}, "2.080\n", 0},
      {{"--as-pasted", "--decimal", ",", "--thousands", ".", "--", "-5"}, "832\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, c.status);
  }
}

// By default an amount is a number in the separators in force and nothing else: each kind
// of text, in both directions and both ways of converting, under two separator sets.
TEST_F(CalcTest, AnAmountIsANumberOrNamedAsNone) {
  struct Case {
    std::vector<std::string_view> options;
    std::string_view amount;
    const char* out;  // "" : refused as no number
  };
  // The same characters change their meaning between the first two sets: "1.000,5" is a number
  // under comma and refused under point, and "1,000.5" the other way round.
  const std::vector<std::string_view> comma = {"--decimal", ",", "--thousands", "."};
  const std::vector<std::string_view> point = {"--decimal", ".", "--thousands", ","};
  const std::vector<std::string_view> nbsp = {"--decimal", ",", "--thousands", "\u00a0"};
  // 1.250,00 euros are exactly 207982.5 pesetas, so that case also fixes the rounding of a half
  // upwards, to 207.983. Grouping is all or nothing: "1234.567" is refused because its first group
  // has four digits, while "1000" without any separator is accepted.
  const Case cases[] = {
      // Plain, grouped, with decimals, spaces around.
      {comma, "10", "1.664"},
      {comma, "1000", "166.386"},
      {comma, "1.000", "166.386"},
      {comma, "12.345.678", "2.054.147.980"},
      {comma, "1.250,00", "207.983"},
      {comma, "0,5", "83"},
      {comma, " \t1.000 ", "166.386"},
      {comma, "007", "1.165"},
      {point, "1,000.5", "166,469"},
      {nbsp, "1\u00a0000", "166\u00a0386"},
      // A sign, an exponent, letters, stray characters.
      {comma, "-5", ""},
      {comma, "+5", ""},
      {comma, "1e3", ""},
      {comma, "1E3", ""},
      {comma, "1O0", ""},
      {comma, "5-3", ""},
      {comma, "2/3", ""},
      {comma, "5 \u20ac", ""},
      {comma, "1 000", ""},
      {comma, "\u0661\u0662", ""},
      // Wrong grouping, separators out of place.
      {comma, "1.23", ""},
      {comma, "1.2345", ""},
      {comma, "1234.567", ""},
      {comma, "1..000", ""},
      {comma, ".100", ""},
      {comma, "100.", ""},
      {comma, ",5", ""},
      {comma, "5,", ""},
      {comma, "1,2,3", ""},
      {comma, "1,000.5", ""},
      {point, "1.000,5", ""},
      {comma, "", ""},
      {comma, "   ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options) + " " + std::string(c.amount));
    std::vector<std::string_view> args = c.options;
    // Without "--", an amount such as "-5" would be taken for an option and end the run as a usage
    // error instead of being refused as no number.
    args.push_back("--");
    args.push_back(c.amount);
    const CalcRun run = Calc(args);
    EXPECT_EQ(run.out, std::string(c.out) + "\n");
    // An empty expected text stands for a refusal, which must show in the status as well as in the
    // empty line.
    EXPECT_EQ(run.status, *c.out == '\0' ? kCalcSomeFailed : kCalcAllConverted);
    // The same rule from standard input, and for the exact conversions.
    args.pop_back();
    args.pop_back();
    EXPECT_EQ(Calc(args, std::string(c.amount) + "\n").out, run.out);
    // Euros to ESP is the same conversion as the default direction but goes through the exact
    // rules, so the output must be identical, refusals included.
    args.insert(args.end(), {"--from", "EUR", "--to", "ESP", "--"});
    args.push_back(c.amount);
    EXPECT_EQ(Calc(args).out, run.out);
    if (*c.out == '\0') {
      // The text is expected back exactly as given, spaces included. This works because no refused
      // text in the table holds a control character or is long enough to be cut.
      EXPECT_EQ(run.err, "monvirta-calc: amount 1: not a number: \"" + std::string(c.amount) +
                             "\"\n");
    }
  }
}

// A refused text is named as a short line: control characters shown, a long one cut at a
// character's start.
TEST_F(CalcTest, ARefusedTextIsNamedOnOneShortLine) {
  // 38 ones and three letters of two bytes each make 44 bytes. The expected message keeps the
  // first letter whole, 40 bytes in all, and puts an ellipsis in place of the other two; a cut
  // inside a letter would leave broken UTF-8.
  const std::string long_text = std::string(38, '1') + "\u00e9\u00e9\u00e9";
  // The first line holds an escape sequence that would clear a terminal if it were printed raw.
  // The message must show the escape character as the four visible characters \x1B.
  const CalcRun run = Calc({"--decimal", ",", "--thousands", "."}, "1\x1b[2J\n" + long_text);
  EXPECT_EQ(run.err,
            "monvirta-calc: line 1: not a number: \"1\\x1B[2J\"\n"
            "monvirta-calc: line 2: not a number: \"" + std::string(38, '1') +
                "\u00e9\u2026\"\n");
}

// A zero result carries the cents of its currency, except as the window shows it.
TEST_F(CalcTest, ZeroCarriesItsCents) {
  struct Case {
    std::vector<std::string_view> args;
    const char* out;
  };
  // 0,8 pesetas are 0.0048 euros, which rounds to zero and is written 0,00, while 1 peseta is
  // 0.00601 and gives 0,01. Pesetas and lire have no decimals, so their zero stays a bare 0. With
  // --as-pasted the zero is bare in every currency tried here.
  const Case cases[] = {
      {{"--to-eur", "0", "0,8", "1"}, "0,00\n0,00\n0,01\n"},
      {{"--to-pta", "0", "0,001"}, "0\n0\n"},
      {{"--from", "ITL", "--to", "DEM", "0", "1"}, "0,00\n0,00\n"},
      {{"--from", "DEM", "--to", "ITL", "0"}, "0\n"},
      {{"--as-pasted", "--to-eur", "0", "0,8"}, "0\n0\n"},
      {{"--as-pasted", "--from", "ITL", "--to", "DEM", "1"}, "0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string_view> args = {"--decimal", ",", "--thousands", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Calc(args).out, c.out);
  }
}

// Whatever it writes, it reads: random amounts converted from euros into each currency, and
// the results converted back, by the exact rules and by the window's, every one read.
TEST_F(CalcTest, EveryResultReadsBackInTheOtherDirection) {
  // The fixed seed makes the amounts the same on every run, so a failure can be repeated.
  std::mt19937_64 random(20260);
  std::string euros;
  for (int i = 0; i < 300; ++i) {
    // Every third amount stays below 1,000 euros and the rest below 1,000 million, so that small
    // results, where rounding weighs most, are tried as well as long grouped ones.
    const uint64_t cents = random() % (i % 3 == 0 ? 100'000 : 100'000'000'000);
    // The two digits of the cents are written one by one to keep a leading zero: 12305 cents give
    // "123", then 5 / 10 = 0, then 5, so "123,05".
    euros += std::to_string(cents / 100) + "," + std::to_string(cents % 100 / 10) +
             std::to_string(cents % 10) + "\n";
  }
  // Converts all the euros one way and feeds the output, unchanged, to a second run the other way.
  // Both runs get the same separators, since text grouped under one set need not be a number under
  // another.
  const auto read_back = [&](std::vector<std::string_view> there,
                             std::vector<std::string_view> back) {
    const std::vector<std::string_view> separators = {"--decimal", ",", "--thousands", "."};
    there.insert(there.end(), separators.begin(), separators.end());
    back.insert(back.end(), separators.begin(), separators.end());
    const CalcRun converted = Calc(there, euros);
    // A fatal assertion inside a lambda leaves only the lambda. The next currency is still tried,
    // but this one is not converted back from incomplete output.
    ASSERT_EQ(converted.status, kCalcAllConverted) << converted.err;
    const CalcRun returned = Calc(back, converted.out);
    EXPECT_EQ(returned.status, kCalcAllConverted) << returned.err;
    EXPECT_EQ(returned.err, "");
    // One line for each of the 300 amounts: a lost or an extra line would show here even if the
    // status were right.
    EXPECT_EQ(std::ranges::count(returned.out, '\n'), 300);
  };
  for (const Currency& currency : kLegacyCurrencies) {
    SCOPED_TRACE(currency.code);
    read_back({"--from", "EUR", "--to", currency.code}, {"--from", currency.code, "--to", "EUR"});
  }
  read_back({"--to-pta"}, {"--to-eur"});
  // Pesetas to euros and back gives each amount of euros again: a peseta is less than a cent.
  const CalcRun pesetas = Calc({"--decimal", ",", "--thousands", "."}, euros);
  // Rounding to whole pesetas moves an amount by at most half a peseta, about 0.3 cents, which is
  // less than the half cent that would change the result. For example 0,01 euros are 1.66 pesetas,
  // written 2, and 2 pesetas are 0.01202 euros, which gives 0,01 again.
  const CalcRun again = Calc({"--from", "ESP", "--to", "EUR", "--decimal", ",", "--thousands", "."},
                             pesetas.out);
  // The input has no thousands separators but the results do, so the expected text is the input
  // with its units grouped.
  std::string grouped;
  for (size_t start = 0; start < euros.size();) {
    const size_t end = euros.find('\n', start);
    const std::string line = euros.substr(start, end - start);
    const size_t comma = line.find(',');
    std::string units = line.substr(0, comma);
    // Inserting from the right keeps the positions still to come valid: "1234567" gets a point at
    // 4 and then at 1, giving "1.234.567". The size is made signed first because for one or two
    // digits the subtraction must go below zero and end the loop, where an unsigned value would
    // wrap to a huge one.
    for (int at = static_cast<int>(units.size()) - 3; at > 0; at -= 3) units.insert(at, ".");
    grouped += units + line.substr(comma) + "\n";
    start = end + 1;
  }
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not both texts of
  // 300 lines.
  EXPECT_TRUE(again.out == grouped) << "euros differ after a round trip through pesetas";
}

// The columns are the result, the euro hint and the peseta hint, parted by tabs, in that order for
// both directions.
TEST_F(CalcTest, HintsAddTheEuroAndPesetaHintsAsColumns) {
  struct Case {
    std::vector<std::string_view> args;
    const char* out;
  };
  // Hints are not rounded to the currency's decimals and are not grouped: 1 euro shows 166,386
  // beside the result 166, and 1 peseta shows 0,00601012104383782 beside 0,01. They follow the
  // decimal separator given, and turn to an exponent for amounts whose result is still written in
  // full.
  const Case cases[] = {
      {{"--hints", "--decimal", ",", "--thousands", ".", "1"}, "166\t1\t166,386\n"},
      {{"--hints", "--decimal", ",", "--thousands", ".", "--to-eur", "1"},
       "0,01\t0,00601012104383782\t1\n"},
      {{"--hints", "--decimal", ".", "--thousands", "~", "10000000000000000"},
       "1~663~860~000~000~000~000\t1E16\t1.66386E18\n"},
      // A fresh window's hints stay empty when nothing converts.
      {{"--hints", "--decimal", ",", "--thousands", ".", "1.5"}, "\t\t\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(Calc(c.args).out, c.out);
  }
}

// Without --hints the fields have no hints to format; the results must not change for it.
TEST_F(CalcTest, HintsChangeNoResult) {
  // Ten amounts that strain the formatting: one at exactly half a cent, very large and very small
  // ones, three that are no number, the empty line among them, and 310 nines, which is more than a
  // double can hold.
  const std::string input =
      "250\n0,83193\n0,005\n10000000000000000\n123456789012345678901234567890\n"
      "0,000001\n1.5\nx\n\n" +
      std::string(310, '9') + "\n";
  for (const std::string_view direction : {"--to-pta", "--to-eur"}) {
    SCOPED_TRACE(direction);
    const CalcRun plain = Calc({direction, "--decimal", ",", "--thousands", "."}, input);
    const CalcRun hinted =
        Calc({direction, "--hints", "--decimal", ",", "--thousands", "."}, input);
    std::string first_column;
    for (size_t start = 0; start < hinted.out.size();) {
      const size_t end = hinted.out.find('\n', start);
      // Cuts each line at its first tab. This relies on failed lines having their tabs too;
      // without them the search would run on into the next line.
      first_column += hinted.out.substr(start, hinted.out.find('\t', start) - start) + "\n";
      start = end + 1;
    }
    // One line for each amount. Without this count, two outputs that had lost the same lines would
    // still compare equal.
    EXPECT_EQ(std::ranges::count(plain.out, '\n'), 10);
    EXPECT_EQ(plain.out, first_column);
    EXPECT_EQ(plain.err, hinted.err);
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(hinted.status, 1);
  }
}

TEST_F(CalcTest, SeparatorsNotGivenComeFromTheLocale) {
  const Separators locale = ReadLocaleSeparators();
  // Picks a decimal separator that cannot clash with the locale's thousands separator, since a run
  // whose two separators are equal is refused.
  const std::string_view other_decimal = locale.thousands == U',' ? "." : ",";
  EXPECT_EQ(Calc({"--decimal", other_decimal, "10"}).out, Around("1", locale.thousands, "664\n"));
  // The other way round: thousands given, decimal left to the locale. The peseta hint is what
  // brings the decimal separator into the output, as the result itself has no decimals. The
  // locale's decimal separator must be a comma or a point, as any other is refused.
  EXPECT_EQ(Calc({"--thousands", "~", "--hints", "1"}).out,
            Around("166\t1\t166", locale.decimal, "386\n"));
}

TEST_F(CalcTest, AmountsThatDoNotConvertPrintAnEmptyLineAndNameTheirArgument) {
  // Counted among the amounts, not among the arguments.
  const CalcRun run = Calc({"--decimal", ",", "--thousands", ".", "1", "x", "--hints", "1.5", "",
                            "2", "--from", "EUR", "--to", "ESP", "12345678901234567891"});
  // The amounts are 1, x, 1.5, the empty text, 2 and the long one, so the last is number 6
  // although it stands much later among the arguments. It is a well-formed number, but its 20
  // significant digits are one more than the exact conversion reads, so it gets a message
  // different from the refused texts.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "166\t1\t166,386\n\t\t\n\t\t\n\t\t\n333\t2\t332,772\n\t\t\n");
  EXPECT_EQ(run.err,
            "monvirta-calc: amount 2: not a number: \"x\"\n"
            "monvirta-calc: amount 3: not a number: \"1.5\"\n"
            "monvirta-calc: amount 4: not a number: \"\"\n"
            "monvirta-calc: amount 6: the amount does not convert\n");
}

// One line naming the fault, then where to find the usage, as command-line tools do.
TEST_F(CalcTest, UsageErrorsExitWithTwoAndPointToHelp) {
  // Covers options that are unknown, values that are missing, empty, too long or malformed, and
  // currency options given without their counterpart.
  const std::vector<std::string_view> cases[] = {
      {"--bogus", "1"},
      {"-5"},
      {"1", "--decimal"},
      {"--decimal", ",,", "1"},
      {"--thousands", "", "1"},
      {"--decimal", "\xc3", "1"},         // broken UTF-8
      {"--thousands", "\xc2\xa0.", "1"},  // two characters
      {"--to-euros", "1"},
      {"--decimal", "t", "10t5"},
      {"--from", "XYZ", "--to", "EUR", "1"},
      {"--from", "DEM", "1"},
      {"--from"},
      {"--triangulation", "3", "1"},
      {"--from", "DEM", "--to", "FRF", "--triangulation"},
  };
  for (const std::vector<std::string_view>& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    // The input holds an amount that converts, so a run that went on in spite of the fault would
    // print a result and break the check for empty output.
    const CalcRun run = Calc(args, "1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("monvirta-calc: ")) << run.err;
    EXPECT_TRUE(run.err.ends_with("\nTry 'monvirta-calc --help'.\n")) << run.err;
    EXPECT_EQ(std::ranges::count(run.err, '\n'), 2) << run.err;
  }
}

// Options that contradict are refused, each naming the rule.
TEST_F(CalcTest, ContradictingOptionsNameTheRule) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  // Two modes are named in the order they were given, whereas the two directions are always named
  // with --to-pta first. An option repeated is reported as given twice even when it is a mode, and
  // an unknown option is reported as unknown even when it is repeated. The number after --csv is
  // its column, not an amount.
  const Case cases[] = {
      {{"--text", "--csv", "1"}, "--text and --csv are two modes: give one of them"},
      {{"--csv", "1", "--list"}, "--csv and --list are two modes: give one of them"},
      {{"--list", "--text"}, "--list and --text are two modes: give one of them"},
      {{"--list", "1"}, "--list takes no amount, but \"1\" is given"},
      {{"--list", "--decimal", ","}, "--decimal is not used with --list"},
      {{"--list", "--as-pasted"}, "--as-pasted is not used with --list"},
      {{"--text", "--hints"}, "--hints is not used with --text"},
      {{"--csv", "2", "--hints"}, "--hints is not used with --csv"},
      {{"--as-pasted", "--csv", "2"}, "--as-pasted is not used with --csv"},
      {{"--csv", "2", "--replace"}, "--replace is not used with --csv"},
      {{"--text", "--csv-separator", ";"}, "--csv-separator is not used with --text"},
      {{"--replace", "1"}, "--replace needs --text, --csv-separator needs --csv, and --encoding one of them"},
      {{"--from", "DEM", "--to", "EUR", "--from", "FRF", "1"}, "--from is given twice"},
      {{"--decimal", ",", "--decimal", ",", "1"}, "--decimal is given twice"},
      {{"--hints", "1", "--hints"}, "--hints is given twice"},
      {{"--text", "--text"}, "--text is given twice"},
      {{"--to-eur", "--to-pta", "1"},
       "--to-pta and --to-eur are opposite directions: give one of them"},
      {{"--bogus", "--bogus"}, "unknown option --bogus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CalcRun run = Calc(c.args, "1\n");
    EXPECT_EQ(run.status, kCalcUsageError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "monvirta-calc: " + std::string(c.message) + "\nTry 'monvirta-calc --help'.\n");
  }
}

// Each rule of the currency options is named.
TEST_F(CalcTest, CurrencyOptionsNameTheRuleBroken) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  // Codes are matched without regard to case, so DEM and dem count as the same currency and the
  // message shows the capital form. For --triangulation the table tries 2 and 16, the values just
  // outside the range, and "+3" and "3.0", which have an allowed value but are not plain digits.
  const Case cases[] = {
      {{"--from", "XYZ", "--to", "EUR", "1"},
       "--from takes one of the currency codes that --list shows, not \"XYZ\""},
      {{"--from", "DEM", "--to", "", "1"},
       "--to takes one of the currency codes that --list shows, not \"\""},
      {{"--from"}, "--from needs a currency code"},
      {{"--to", "DEM", "1"}, "--from and --to must both be given"},
      {{"--from", "DEM", "--to", "dem", "1"},
       "--from and --to must name two different currencies, but both are DEM"},
      {{"--from", "EUR", "--to", "eur", "1"},
       "--from and --to must name two different currencies, but both are EUR"},
      {{"--from", "DEM", "--to", "FRF", "--triangulation", "2", "1"},
       "--triangulation takes a number of decimals from 3 to 15, not \"2\""},
      {{"--from", "DEM", "--to", "FRF", "--triangulation", "16", "1"},
       "--triangulation takes a number of decimals from 3 to 15, not \"16\""},
      {{"--from", "DEM", "--to", "FRF", "--triangulation", "+3", "1"},
       "--triangulation takes a number of decimals from 3 to 15, not \"+3\""},
      {{"--from", "DEM", "--to", "FRF", "--triangulation", "3.0", "1"},
       "--triangulation takes a number of decimals from 3 to 15, not \"3.0\""},
      {{"--from", "DEM", "--to", "FRF", "--triangulation"},
       "--triangulation needs a number of decimals"},
      {{"--from", "DEM", "--to", "EUR", "--triangulation", "3", "1"},
       "--triangulation rounds the euro amount between two national currencies: give --from "
       "and --to, neither of them EUR"},
      {{"--triangulation", "3", "1"},
       "--triangulation rounds the euro amount between two national currencies: give --from "
       "and --to, neither of them EUR"},
      {{"--to-eur", "--from", "ESP", "--to", "EUR", "1"},
       "--to-pta and --to-eur convert between the euro and the peseta alone; give them without "
       "--from and --to"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CalcRun run = Calc(c.args, "1\n");
    EXPECT_EQ(run.status, kCalcUsageError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "monvirta-calc: " + std::string(c.message) + "\nTry 'monvirta-calc --help'.\n");
  }
}

// --from and --to: the legal result in the target's pattern, from arguments or lines, with
// the hints of the amount given and of the result.
TEST_F(CalcTest, ConvertsBetweenAnyTwoCurrencies) {
  struct Case {
    std::vector<std::string_view> args;
    // Read only by the cases that give no amount among their arguments.
    std::string input;
    const char* out;
    int status;
  };
  // With --triangulation 3 the euro amount between the two currencies is rounded first: 100 DEM
  // are 51.12918... euros, taken as 51.129, and times 166.386 that is 8507.15, so 8.507. From
  // pesetas, 0,83193 / 166.386 is exactly 0.005 and rounds up to 0,01, while 0,83192 falls just
  // short. The hints come in the order of the conversion, amount given first, not always euro
  // first.
  const Case cases[] = {
      {{"--from", "EUR", "--to", "LVL", "1000000"}, "", "702.804,00\n", 0},
      {{"--from", "DEM", "--to", "ESP", "--triangulation", "3", "100"}, "", "8.507\n", 0},
      {{"--triangulation", "3", "--to", "esp", "--from", "dem", "100"}, "", "8.507\n", 0},
      {{"--from", "DEM", "--to", "FRF", "--triangulation", "3", "1"}, "", "3,35\n", 0},
      {{"--from", "dem", "--to", "Eur", "1", "0", "0,01"}, "", "0,51\n0,00\n0,01\n", 0},
      // Exactly half a cent, and just under.
      {{"--from", "ESP", "--to", "EUR", "0,83193", "0,83192"}, "", "0,01\n0,00\n", 0},
      {{"--as-pasted", "--from", "ESP", "--to", "EUR", "0,83192"}, "", "0\n", 0},
      {{"--from", "EUR", "--to", "ITL"}, "1\r\n10\nx\n1.5\n", "1.936\n19.363\n\n\n", 1},
      {{"--hints", "--from", "DEM", "--to", "EUR", "100"}, "", "51,13\t100\t51,1291881196218\n", 0},
      {{"--hints", "--from", "EUR", "--to", "DEM", "x"}, "", "\t\t\n", 1},
      // Pasted, then cleaned as a field cleans it.
      {{"--as-pasted", "--from", "DEM", "--to", "EUR", "1a 2,5"}, "", "6,39\n", 0},
      {{"--as-pasted", "--from", "DEM", "--to", "EUR", "--", "-5"}, "", "2,56\n", 0},
      {{"--from", "DEM", "--to", "EUR", "--", "-5"}, "", "\n", 1},
      {{"--from", "EUR", "--to", "ESP", "10000000000000000"}, "", "1.663.860.000.000.000.000\n",
       0},
      {{"--as-pasted", "--from", "EUR", "--to", "ESP", "10000000000000000"}, "", "1,66386E18\n",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    std::vector<std::string_view> args = {"--decimal", ",", "--thousands", "."};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CalcRun run = Calc(args, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, c.status);
  }
  // No separators are given, so the locale's apply. Neither line contains one and only the
  // messages are compared, so the check does not depend on the locale.
  const CalcRun failed = Calc({"--from", "EUR", "--to", "ITL"}, "1\nx\n");
  EXPECT_EQ(failed.err, "monvirta-calc: line 2: not a number: \"x\"\n");
}

TEST_F(CalcTest, ListShowsEveryCurrencyOnItsLine) {
  const CalcRun run = Calc({"--list"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The euro and 21 national currencies, one line each; a currency added to the list changes this
  // number.
  EXPECT_EQ(std::ranges::count(run.out, '\n'), 22);
  // The columns are code, units to the euro, decimals and symbol, with the euro itself first.
  EXPECT_TRUE(run.out.starts_with("EUR\t1\t2\t€\nATS\t13.7603\t2\tS\n")) << run.out;
  // The line ends on both sides make each search match a whole line. The Maltese rate keeps its
  // closing zeros, so the list must show the rate as it is written and not a number formatted
  // anew.
  for (const char* line :
       {"\nESP\t166.386\t0\tPta\n", "\nMTL\t0.429300\t2\tLm\n", "\nITL\t1936.27\t0\tL.\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

TEST_F(CalcTest, HelpPrintsUsageOnStandardOutput) {
  // Help wins over an amount before it and over an unknown option after it, which would otherwise
  // be a usage error.
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"--help"}, {"1", "--help", "--bogus"}}) {
    const CalcRun run = Calc(args, "1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: monvirta-calc ")) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

// Each usage lists every option its mode takes, whatever the lines it spans.
TEST_F(CalcTest, HelpListsEveryUsageWhole) {
  const std::string help = Calc({"--help"}).out;
  std::vector<std::string> usages;
  // Reads only the first paragraph of the help, up to the empty line. A line with the program's
  // name opens a new usage and any other line is joined to the one before, so an option is found
  // wherever the usage was broken. The first line must therefore carry the name, or there would be
  // no usage to add to.
  for (size_t start = 0; start < help.size() && help[start] != '\n';) {
    const size_t end = help.find('\n', start);
    const std::string line = help.substr(start, end - start);
    if (line.find("monvirta-calc ") != std::string::npos) usages.emplace_back();
    usages.back() += line + " ";
    start = end + 1;
  }
  // Returns the first usage that contains the text, or an empty string when none does, which the
  // loop below reports as a failure.
  const auto usage_of = [&](std::string_view mode) {
    const auto found = std::ranges::find_if(
        usages, [&](const std::string& usage) { return usage.find(mode) != std::string::npos; });
    return found == usages.end() ? std::string() : *found;
  };
  struct Case {
    std::string_view mode;
    std::vector<std::string_view> options;
  };
  // Each mode text has to be long enough to pick out one usage: --from alone also appears under
  // --text and --csv, so the currency usage is sought by its whole opening. The space in "--to "
  // keeps --to-pta and --to-eur from passing for it.
  const Case cases[] = {
      {"[--to-pta | --to-eur] [--as-pasted]",
       {"--decimal", "--thousands", "--hints", "AMOUNT"}},
      {"--from CODE --to CODE [--triangulation N]",
       {"--as-pasted", "--decimal", "--thousands", "--hints", "AMOUNT"}},
      {"--text",
       {"--replace", "--to-pta", "--to-eur", "--from", "--to ", "--triangulation", "--decimal",
        "--thousands", "FILE"}},
      {"--csv COLUMN",
       {"--csv-separator", "--to-pta", "--to-eur", "--from", "--to ", "--triangulation",
        "--decimal", "--thousands", "FILE"}},
      {"--list", {}},
  };
  for (const Case& c : cases) {
    const std::string usage = usage_of(c.mode);
    ASSERT_FALSE(usage.empty()) << c.mode;
    for (const std::string_view option : c.options) {
      EXPECT_NE(usage.find(option), std::string::npos) << c.mode << ": " << option;
    }
  }
}

TEST_F(CalcTest, VersionIsTheBuildsFileVersion) {
  // The amount after --version must not be converted: the version line is all that is printed.
  const CalcRun run = Calc({"--version", "1"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("monvirta-calc ") + kFileVersion + "\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CalcTest, WithoutAmountsEachLineOfInputIsOneAmount) {
  struct Case {
    const char* input;
    const char* out;
    const char* err;
  };
  // An empty input is no amount at all and succeeds with no output, but an empty line within the
  // input is an amount that is no number. "7.0" is refused because the point is the thousands
  // separator here and needs three digits after it.
  const Case cases[] = {
      {"1\n10\n1000\n", "166\n1.664\n166.386\n", ""},
      {"1\r\n10\r\n1000", "166\n1.664\n166.386\n", ""},  // CRLF, no final line end
      {"", "", ""},
      {"1\r\n\r\nx\n1,5\r\n7.0\n", "166\n\n\n250\n\n",
       "monvirta-calc: line 2: not a number: \"\"\n"
       "monvirta-calc: line 3: not a number: \"x\"\n"
       "monvirta-calc: line 5: not a number: \"7.0\"\n"},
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
    // Three kinds of line take turns: one that converts, one that fails and one with hints in
    // exponent form. Hints left over from the line before would show at once, above all in the
    // failed lines, which must have empty columns. Together they make 590,000 bytes of output.
    input += i % 3 == 0 ? "1\n" : i % 3 == 1 ? "x\n" : "10000000000000000\n";
    expected += i % 3 == 0   ? "166\t1\t166,386\n"
                : i % 3 == 1 ? "\t\t\n"
                             : "1.663.860.000.000.000.000\t1E16\t1,66386E18\n";
  }
  const CalcRun run = Calc({"--hints", "--decimal", ",", "--thousands", "."}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out == expected) << "output differs";
  EXPECT_NE(run.err.find("line 29999:"), std::string::npos);
}

// Each rule broken is named; a separator that differs from every digit and control
// character and from the other one, with a decimal separator that the amount field keeps,
// is accepted, wherever it came from.
TEST_F(CalcTest, SeparatorsMustBeVisibleNonDigitsDifferAndBeKept) {
  const Separators locale = ReadLocaleSeparators();
  // The views in the table point into this string, so it must outlive the table and stay
  // unchanged.
  std::string locale_decimal;
  AppendUtf8(locale_decimal, locale.decimal);
  struct Case {
    std::vector<std::string_view> args;
    const char* message;  // nullptr: accepted
  };
  // Control characters are named by their code point because they would not be visible in the
  // message; other characters are shown as they are. An expected text that ends with a line end
  // also proves that nothing is added after it, such as a mention of the locale when both
  // separators were given.
  const Case cases[] = {
      {{"--decimal", "5", "1"}, "--decimal must not be a digit, as \"5\" is"},
      {{"--thousands", "0", "1"}, "--thousands must not be a digit, as \"0\" is"},
      {{"--decimal", "\t", "1"}, "--decimal must not be a control character, as U+0009 is"},
      {{"--thousands", "\x7f", "1"}, "--thousands must not be a control character, as U+007F is"},
      {{"--thousands", "\xc2\x85", "1"},
       "--thousands must not be a control character, as U+0085 is"},
      {{"--decimal", "?", "--thousands", "?", "1"},
       "the decimal and thousands separators must differ, but both are \"?\"\n"},
      // The one given clashes with the locale's default for the other.
      {{"--thousands", locale_decimal, "1"},
       "the decimal and thousands separators must differ, but both are"},
      // The field would drop it: "10t5" would convert as 105.
      {{"--decimal", "t", "10t5"},
       "the decimal separator must be \",\" or \".\", but it is \"t\"\n"},
      {{"--decimal", "\u066b", "--thousands", "\u00a0", "1"},
       "the decimal separator must be \",\" or \".\", but it is \"\u066b\"\n"},
      {{"--decimal", ",", "--thousands", "\u00a0", "1"}, nullptr},
      {{"--decimal", ".", "--thousands", "_", "1"}, nullptr},
      {{"--decimal", ",", "--thousands", " ", "1"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CalcRun run = Calc(c.args);
    if (c.message == nullptr) {
      EXPECT_EQ(run.status, kCalcAllConverted);
      EXPECT_EQ(run.err, "");
      continue;
    }
    EXPECT_EQ(run.status, kCalcUsageError);
    EXPECT_EQ(run.out, "");
    // Only the start is compared, because the clash with the locale's separator has a longer
    // message whose rest is checked after the loop.
    EXPECT_TRUE(run.err.starts_with("monvirta-calc: " + std::string(c.message))) << run.err;
  }
  EXPECT_NE(Calc({"--thousands", locale_decimal, "1"}).err.find("once the locale's default"),
            std::string::npos);
}

// A locale whose decimal separator the field drops: the user must choose one it keeps.
TEST(CalcOptionsTest, LocaleDecimalTheFieldDropsMustBeReplaced) {
  // The locale's separators are handed straight to the parser, so the test does not depend on the
  // machine's own locale.
  const Separators persian = {U'\u066b', U'\u066c'};
  const std::string_view no_decimal[] = {"1"};
  const auto refused = ParseCalcOptions(no_decimal, persian);
  ASSERT_TRUE(std::holds_alternative<UsageError>(refused));
  EXPECT_EQ(std::get<UsageError>(refused).message,
            "the decimal separator must be \",\" or \".\", but it is \"\u066b\", the locale's "
            "default; give --decimal");
  const std::string_view decimal_given[] = {"--decimal", ",", "1"};
  const auto accepted = ParseCalcOptions(decimal_given, persian);
  ASSERT_TRUE(std::holds_alternative<CalcOptions>(accepted));
  // Only the decimal separator is replaced; the thousands separator still comes from the locale.
  EXPECT_EQ(std::get<CalcOptions>(accepted).separators, (Separators{U',', U'\u066c'}));
}

// Lines that cross the reads at every place, and a line longer than a read block, come
// out as if the input had arrived at once.
TEST_F(CalcTest, LinesAreWholeWhereverTheReadsEnd) {
  // The long line is 200,000 zeros and a 5, which is still the number 5 and gives 832. The last
  // line has no line end, so it is complete only once the input ends. Carriage returns, a refused
  // text and an empty line are mixed in, so that a line lost or split at a read would change the
  // results or the numbering in the messages.
  const std::string input = "1\r\n10\nx\n\n1000\r\n2,5\n" + std::string(200000, '0') + "5\n7";
  const std::vector<std::string_view> args = {"--decimal", ",", "--thousands", "."};
  const CalcRun whole = Calc(args, input);
  // The run in one piece is the reference for the others, so it is first checked against known
  // text; otherwise all runs could agree on a wrong result.
  ASSERT_EQ(whole.status, kCalcSomeFailed);
  ASSERT_EQ(whole.out, "166\n1.664\n\n\n166.386\n416\n832\n1.165\n");
  // Reads of one byte part every carriage return from its line feed, and even the largest size
  // here is far shorter than the long line, which must be put together from many reads.
  for (const size_t chunk : {size_t{1}, size_t{2}, size_t{7}, size_t{4096}}) {
    SCOPED_TRACE(chunk);
    MemoryInput in(input, chunk);
    MemoryOutput out;
    MemoryOutput err;
    EXPECT_EQ(RunCalc(args, {in, out, err, false}), kCalcSomeFailed);
    EXPECT_TRUE(out.All() == whole.out);
    EXPECT_EQ(err.All(), whole.err);
  }
}

// A failed read, write or close ends the run with its own status, even when lines failed,
// and names the failure once on standard error after the messages already collected.
TEST_F(CalcTest, FileFailuresExitWithThreeAndSayWhy) {
  struct Case {
    const char* name;
    bool read_fails;
    // Which write to the output fails, counted from 0; SIZE_MAX means that none does.
    size_t failing_output_write;
    bool close_fails;
    const char* message;
  };
  const Case cases[] = {
      {"read", true, SIZE_MAX, false, "monvirta-calc: reading the file: broken\n"},
      {"write", false, 0, false, "monvirta-calc: writing the file: disk full\n"},
      {"later write", false, 1, false, "monvirta-calc: writing the file: disk full\n"},
      {"close", false, SIZE_MAX, true, "monvirta-calc: closing the file: I/O error\n"},
  };
  // The message of the refused first line, which is already waiting when the file failure comes
  // and must not be lost.
  const std::string failing_line = "monvirta-calc: line 1: not a number: \"x\"\n";
  // Far more output than one block, so that a later write can fail.
  std::string input = "x\n";
  for (int i = 0; i < 20000; ++i) input += "1000000\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The input is 160,002 bytes, so at 30,000 a read it takes six reads. That leaves something
    // unread when a write fails early, which is how the test can tell that the run stopped.
    MemoryInput in(input, 30000);
    if (c.read_fails) in.failing = "reading the file: broken";
    MemoryOutput out;
    out.failing_write = c.failing_output_write;
    out.close_fails = c.close_fails;
    MemoryOutput err;
    EXPECT_EQ(RunCalc({}, {in, out, err, false}), kCalcFileError);
    EXPECT_EQ(err.All(), (c.read_fails ? "" : failing_line) + c.message);
    // A failed write stops the run: the rest of the input is left unread, as an endless
    // input would be.
    if (c.failing_output_write != SIZE_MAX) EXPECT_LT(in.handed_out(), input.size());
  }
  // Help and usage messages are output too.
  MemoryInput in("");
  MemoryOutput out;
  out.failing_write = 0;
  MemoryOutput err;
  EXPECT_EQ(RunCalc(std::vector<std::string_view>{"--help"}, {in, out, err, false}),
            kCalcFileError);
  EXPECT_EQ(err.All(), "monvirta-calc: writing the file: disk full\n");
}

// Apart, the messages of many failed lines go out several to a write, each write whole
// lines small enough never to be torn; in one file they keep their place among the lines.
TEST_F(CalcTest, MessagesAreWrittenWholeAndInOrderOnlyInOneFile) {
  std::string input;
  for (int i = 0; i < 1000; ++i) input += i % 2 == 0 ? "x\n" : "1\n";
  const std::vector<std::string_view> args = {"--decimal", ",", "--thousands", "."};
  {
    MemoryInput in(input);
    MemoryOutput out;
    MemoryOutput err;
    EXPECT_EQ(RunCalc(args, {in, out, err, false}), kCalcSomeFailed);
    EXPECT_GT(err.writes.size(), 1u);
    // Fewer than 100 writes for 500 messages means more than five to a write on average. The
    // messages come to about 21,000 bytes, so at 4096 bytes each at least six writes are needed.
    EXPECT_LT(err.writes.size(), 100u);
    for (const std::string& write : err.writes) {
      // POSIX keeps a write to a pipe in one piece up to PIPE_BUF bytes. Starting with the
      // program's name and ending with a line end shows that no message is divided between two
      // writes.
      EXPECT_LE(write.size(), 4096u);  // PIPE_BUF on Linux, 512 elsewhere
      EXPECT_TRUE(write.starts_with("monvirta-calc: line ") && write.ends_with('\n')) << write;
    }
    EXPECT_NE(err.All().find("line 999: "), std::string::npos);
    EXPECT_EQ(out.All().find("monvirta-calc"), std::string::npos);
  }
  {
    MemoryInput in(input);
    MemoryOutput out;
    MemoryOutput err;
    // With true, output and messages share one file: each message goes into the output right after
    // the empty line of its amount, and err is not written at all. Two separate buffers would lose
    // that order.
    EXPECT_EQ(RunCalc(args, {in, out, err, true}), kCalcSomeFailed);
    EXPECT_TRUE(err.writes.empty());
    EXPECT_TRUE(
        out.All().starts_with("\nmonvirta-calc: line 1: not a number: \"x\"\n"
                              "166\n\nmonvirta-calc: line 3: not a number"))
        << out.All().substr(0, 200);
  }
}

#ifndef _WIN32

// The real standard files: a full device, a descriptor that is not open for writing or not
// open at all, and a directory as input.
TEST_F(CalcTest, SystemFailuresAreNamed) {
  struct Case {
    const char* name;
    // -1 means that the case does not read: it passes its amount as an argument instead.
    int in;
    int out;
    const char* message;
  };
  // A directory can be opened for reading, but reading from it fails, so the fault appears only
  // once the run asks for input.
  const int directory = open(".", O_RDONLY);
  const int full = open("/dev/full", O_WRONLY);
  const int read_only = open("/dev/null", O_RDONLY);
  // Gives the number of a descriptor that is no longer open. It is made after the three opens
  // because open takes the lowest free number and could hand this one out again.
  const int closed = dup(read_only);
  close(closed);
  ASSERT_TRUE(directory >= 0 && full >= 0 && read_only >= 0);
  const Case cases[] = {
      {"directory", directory, read_only, "reading standard input: "},
      {"full", -1, full, "writing standard output: No space left on device\n"},
      {"read-only", -1, read_only, "writing standard output: Bad file descriptor\n"},
      {"closed", -1, closed, "writing standard output: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DescriptorInput in(c.in, "standard input");
    DescriptorOutput out(c.out, "standard output");
    MemoryOutput err;
    const std::vector<std::string_view> args =
        c.in < 0 ? std::vector<std::string_view>{"1"} : std::vector<std::string_view>{};
    EXPECT_EQ(RunCalc(args, {in, out, err, false}), kCalcFileError);
    EXPECT_TRUE(err.All().starts_with("monvirta-calc: " + std::string(c.message))) << err.All();
  }
  // The closed descriptor is left out, since its number no longer belongs to this test.
  for (const int descriptor : {directory, full, read_only}) close(descriptor);
}

// A failure says what was being done, and to which file, in the language spoken; the
// system's reason follows as the C library gives it.
TEST(SystemFailureTest, SpeaksTheLanguageSpoken) {
  struct Case {
    std::string_view language;
    std::string_view opening;
    std::string_view writing;
  };
  // The whole phrase is translated, not just its first words: in Basque the file's name comes
  // before the verb. An empty language gives the same text as English.
  const Case cases[] = {
      {"", "opening /nonexistent/deed.txt: ", "writing standard output: "},
      {"es", "al abrir /nonexistent/deed.txt: ", "al escribir la salida est\u00e1ndar: "},
      {"ca", "en obrir /nonexistent/deed.txt: ", "en escriure la sortida est\u00e0ndard: "},
      {"gl", "ao abrir /nonexistent/deed.txt: ", "ao escribir a sa\u00edda est\u00e1ndar: "},
      {"eu", "/nonexistent/deed.txt irekitzean: ", "irteera estandarra idaztean: "},
      {"en", "opening /nonexistent/deed.txt: ", "writing standard output: "},
  };
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SpeakLanguage(c.language);
    std::string error;
    EXPECT_EQ(NamedInput::Open("/nonexistent/deed.txt", error), nullptr);
    EXPECT_EQ(error, std::string(c.opening) + std::strerror(ENOENT));
    // The name is looked up when the output is made, so this must come after the language is set;
    // an output kept from an earlier turn would carry the name in that turn's language.
    DescriptorOutput out(full, Text("standard output"));
    out.Write("1");
    // Fatal, because the next line reads the failure and must not do so when there is none.
    ASSERT_TRUE(out.failure());
    EXPECT_EQ(*out.failure(), std::string(c.writing) + std::strerror(ENOSPC));
  }
  // The language is shared by the whole process; left at the last one, it would carry over into
  // the tests that run later.
  SpeakLanguage("");
  close(full);
}

TEST(SameFileTest, ComparesTheFilesBehindTheDescriptors) {
  int first[2], second[2];
  ASSERT_EQ(pipe(first), 0);
  ASSERT_EQ(pipe(second), 0);
  const int copy = dup(first[1]);
  const int null_a = open("/dev/null", O_WRONLY);
  const int null_b = open("/dev/null", O_WRONLY);
  // A copied descriptor has another number but the same file behind it, so comparing the numbers
  // would not be enough.
  EXPECT_TRUE(SameFile(first[1], copy));
  EXPECT_TRUE(SameFile(first[0], first[1]));  // one pipe
  EXPECT_FALSE(SameFile(first[1], second[1]));
  EXPECT_TRUE(SameFile(null_a, null_b));  // opened twice, one file
  EXPECT_FALSE(SameFile(null_a, first[1]));
  // A descriptor that is not open is the same as no file, and the answer is false rather than a
  // failure.
  EXPECT_FALSE(SameFile(null_a, -1));
  for (const int descriptor : {first[0], first[1], second[0], second[1], copy, null_a, null_b}) {
    close(descriptor);
  }
}

#endif

}  // namespace
}  // namespace monvirta
