/*
 * Runs the command-line converter on in-memory streams and compares its output, its error text and
 * its exit status, first for running text and then for CSV tables. Expected amounts are either
 * written out or worked out by EuroText in integers, and marked fixture documents give both the
 * input and the two outputs expected from it. Many tests repeat a run with the input cut into
 * pieces, since the result must not depend on where a read ends. The statuses expected are 0 for
 * success, 1 when something was left unconverted, 2 for wrong usage and 3 for a failed read or
 * write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tools/monvirta-calc/calc.h"
#include "tools/monvirta-calc/calc_files.h"
#include "tests/tools/memory_files.h"

namespace monvirta {
namespace {

// What one run leaves behind. The two streams are kept apart so that a test can require that
// nothing was reported while the output is right.
struct CalcRun {
  int status;
  std::string out;
  std::string err;
};

// Runs the converter once with fresh streams, so runs share no state. The arguments are views: the
// strings behind them must live until the call returns, while the result owns its texts. `chunk`
// is the size of the pieces in which the input is read, and the default leaves it whole.
CalcRun Calc(std::vector<std::string_view> args, const std::string& input,
             size_t chunk = SIZE_MAX) {
  MemoryInput in(input, chunk);
  MemoryOutput out;
  MemoryOutput err;
  const int status = RunCalc(args, {in, out, err, false});
  return {status, out.All(), err.All()};
}

// The exact euro amount of `amount` (digits with an optional "." and "-") of a currency
// whose rate is `rate` units per euro, by rational arithmetic apart from the code under
// test: for pesetas, cents = pesetas × 100 000 / 166 386, half up.
std::string EuroText(std::string_view amount, std::string_view rate = "166.386") {
  // The sign is set aside and the magnitude rounded, so a negative half cent rounds away from
  // zero, as its positive twin does.
  const bool negative = amount.starts_with('-');
  if (negative) amount.remove_prefix(1);
  // The fixtures' amounts and rates keep these far below 2^63.
  uint64_t numerator = 0;
  // Holds the rate's digits without the point, and rate_scale the power of ten that this takes
  // out: "166.386" gives 166386 and 1000. It must start at zero, because the digits are
  // accumulated into it.
  uint64_t denominator = 0;
  uint64_t rate_scale = 1;
  for (bool decimals = false; const char c : rate) {
    if (c == '.') {
      decimals = true;
      continue;
    }
    // The rate has to be read before the amount, whose decimals multiply this finished
    // denominator.
    denominator = denominator * 10 + (c - '0');
    if (decimals) rate_scale *= 10;
  }
  bool decimals = false;
  for (const char c : amount) {
    if (c == '.') {
      decimals = true;
      continue;
    }
    numerator = numerator * 10 + (c - '0');
    // A decimal of the amount scales the denominator instead of the numerator: "1000.50" gives
    // 100050 over 166386 × 100.
    if (decimals) denominator *= 10;
  }
  // The factor 100 turns euros into cents, and rate_scale makes up for the point dropped from the
  // rate.
  numerator *= 100 * rate_scale;
  // Adding half a denominator before the division rounds half up, with both sides doubled so that
  // the half stays whole. For 1000 pesetas, (2 × 100 000 000 + 166 386) / 332 772 gives 601 cents,
  // that is 6,01.
  const uint64_t cents = (2 * numerator + denominator) / (2 * denominator);
  const std::string digits = std::to_string(cents / 100);
  std::string units;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before a digit when the digits left, itself included, are a multiple of
    // three. In "6010" that holds at i = 1, with three left, which gives "6.010"; i = 0 is left
    // out so that "100" does not start with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) units += '.';
    units += digits[i];
  }
  char text[64];
  // A negative amount that rounds to zero cents loses its sign: "-0.1" pesetas give "0,00". The
  // cents are padded to two digits, so 5 cents read "0,05".
  std::snprintf(text, sizeof text, "%s%s,%02u", negative && cents != 0 ? "-" : "", units.c_str(),
                static_cast<unsigned>(cents % 100));
  return text;
}

// A fixture marks each amount as [[its text|its value in pesetas]].
struct Fixture {
  // The document with the marks taken out, each leaving only its text.
  std::string input;
  std::string added;     // the converted amount added after each amount
  std::string replaced;  // the converted amount in place of each
};

// Builds the three texts in one pass. "Pan [[95 ptas|95]]." gives the input "Pan 95 ptas.", the
// added form "Pan 95 ptas (0,57 €)." and the replaced form "Pan 0,57 €.". Each "[[" needs its "|"
// and "]]" after it, and the value is written plainly, with "." for decimals and no thousands
// separator, since EuroText reads it.
Fixture ReadFixture(const std::string& name) {
  std::ifstream file(std::string(MONVIRTA_DOCUMENTS_DIR) + "/" + name, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  // An empty text means a missing or empty fixture. This check does not stop the test, but it
  // keeps a run on nothing from passing.
  EXPECT_FALSE(text.empty()) << name;
  Fixture fixture;
  size_t at = 0;
  while (true) {
    const size_t open = text.find("[[", at);
    // After the last mark `open` is npos, and substr cuts the oversized length to the rest of the
    // text. The tail is therefore copied before the loop ends.
    const std::string_view plain = std::string_view(text).substr(at, open - at);
    fixture.input += plain;
    fixture.added += plain;
    fixture.replaced += plain;
    if (open == std::string::npos) break;
    // The search starts at the mark, so a "|" in the plain text before it is not taken for the
    // divider.
    const size_t bar = text.find('|', open);
    const size_t close = text.find("]]", bar);
    const std::string amount = text.substr(open + 2, bar - open - 2);
    const std::string euros = EuroText(std::string_view(text).substr(bar + 1, close - bar - 1));
    fixture.input += amount;
    fixture.added += amount + " (" + euros + " €)";
    // An amount across a line end keeps it, before the euros that replace it.
    for (const char c : amount) {
      if (c == '\n') fixture.replaced += c;
    }
    fixture.replaced += euros + " €";
    at = close + 2;
  }
  return fixture;
}

// Shared by the tests for whole input, for input in pieces and for repeated conversion; a name
// added here is run by all three.
const char* const kTextFixtures[] = {"deed_es.txt",   "will_ca.txt",  "bank_gl.txt",
                                     "prices_eu.txt", "press_es.txt", "deed_words.txt"};

// bank_gl.txt holds stray bytes that are not UTF-8, which would make it read as
// Windows-1252: read as UTF-8, they are kept as they are.
TEST(CalcTextTest, AddsOrWritesTheEuroAmountOfEachAmountAndKeepsEveryOtherByte) {
  for (const char* name : kTextFixtures) {
    SCOPED_TRACE(name);
    const Fixture fixture = ReadFixture(name);
    // The encoding is named in lower case here and in capitals below, so both spellings have to be
    // accepted.
    const CalcRun added = Calc({"--text", "--encoding", "utf-8"}, fixture.input);
    EXPECT_EQ(added.out, fixture.added);
    EXPECT_EQ(added.err, "");
    EXPECT_EQ(added.status, 0);
    const CalcRun replaced = Calc({"--text", "--replace", "--encoding", "UTF-8"}, fixture.input);
    EXPECT_EQ(replaced.out, fixture.replaced);
    EXPECT_EQ(replaced.status, 0);
  }
}

// Pieces of one byte split every multi-byte character, such as "€", as well as every amount of
// more than one digit. What has been read so far must therefore be carried over from one read to
// the next.
TEST(CalcTextTest, ReadsInPiecesOfAnySize) {
  for (const char* name : kTextFixtures) {
    const Fixture fixture = ReadFixture(name);
    for (const size_t chunk : {1, 2, 7, 200}) {
      SCOPED_TRACE(std::string(name) + " in pieces of " + std::to_string(chunk));
      EXPECT_EQ(Calc({"--text", "--encoding", "utf-8"}, fixture.input, chunk).out, fixture.added);
    }
  }
}

TEST(CalcTextTest, ReadsTheFilesNamedInTurn) {
  const Fixture deed = ReadFixture("deed_es.txt");
  const Fixture will = ReadFixture("will_ca.txt");
  const std::string path = testing::TempDir() + "monvirta_deed.txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the converter opens it.
  std::ofstream(path, std::ios::binary) << deed.input;
  // "-" is standard input; after "--" a name may start with "-".
  const CalcRun run = Calc({"--text", path, "--", "-"}, will.input);
  EXPECT_EQ(run.out, deed.added + will.added);
  EXPECT_EQ(run.status, 0);
  // A file that cannot be opened does not end the run: the others are still converted, in the
  // order given. The status stays 3 all the same, so a caller can tell that one is absent from the
  // output.
  const CalcRun missing = Calc({"--text", "/nonexistent/deed.txt", "-", path}, will.input);
  EXPECT_EQ(missing.out, will.added + deed.added);
  EXPECT_EQ(missing.err,
            "monvirta-calc: opening /nonexistent/deed.txt: No such file or directory\n");
  EXPECT_EQ(missing.status, 3);
  std::remove(path.c_str());
}

// Only amounts in the source currency change: with DEM as the source, "1.000 pesetas" stays as it
// is. The separators chosen for reading also shape the amounts written, so with "." for decimals
// 1500.50 pesetas become 9.02 and not 9,02.
TEST(CalcTextTest, OtherCurrenciesSeparatorsAndDirections) {
  struct Case {
    std::vector<std::string_view> args;
    const char* in;
    const char* out;
  };
  // The case from marks to pesetas goes through the euro: 100 / 1.95583 is 51.129…, and times
  // 166.386 that is a little over 8507, written "8.507 Pta" without decimals.
  const Case cases[] = {
      {{"--text", "--from", "DEM"},
       "100 DM und 1.000 pesetas",
       "100 DM (51,13 €) und 1.000 pesetas"},
      {{"--text", "--from", "ITL"},
       "L. 1.000.000 e 500 lire.",
       "L. 1.000.000 (516,46 €) e 500 lire (0,26 €)."},
      {{"--text", "--to-pta"},
       "Son 10 € o 6,01 euros.",
       "Son 10 € (1.664 Pta) o 6,01 euros (1.000 Pta)."},
      {{"--text", "--from", "DEM", "--to", "ESP", "--triangulation", "3"},
       "100 DM",
       "100 DM (8.507 Pta)"},
      {{"--text", "--decimal", ".", "--thousands", ","},
       "It cost 1,500.50 pesetas, or 2.5 million pesetas.",
       "It cost 1,500.50 pesetas (9.02 €), or 2.5 million pesetas (15,025.30 €)."},
      // A marker after one amount is not taken as the next one's marker before it.
      {{"--text"},
       "Pan 95 ptas 110 ptas y 20 ptas",
       "Pan 95 ptas (0,57 €) 110 ptas (0,66 €) y 20 ptas (0,12 €)"},
      {{"--text", "--replace"}, "Pan 95 ptas 110 ptas", "Pan 0,57 € 0,66 €"},
      // A decimal "." leaves the space as the thousands separator.
      {{"--text", "--decimal", "."}, "1 500.5 pesetas", "1 500.5 pesetas (9.02 €)"},
      {{"--text"}, "", ""},
      {{"--text"}, "sin importes\n", "sin importes\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CalcRun run = Calc(c.args, c.in);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, 0);
  }
}

// Each currency's markers and the number form its people wrote, and the notations of the
// time, as the documents of each country show them.
TEST(CalcTextTest, EachCurrencyReadsItsOwnMarkersAndForm) {
  struct Case {
    std::vector<std::string_view> args;
    std::string in;
    std::string out;
  };
  // Builds the text expected after an amount. The amount is given in plain form whatever its
  // notation in the document: "3.000$50" is passed as "3000.50". For 25 marks at 1.95583, 250 000
  // 000 / 195 583 is 1278 cents, so the result is " (12,78 €)".
  const auto euros = [](std::string_view amount, std::string_view rate) {
    return " (" + EuroText(amount, rate) + " €)";
  };
  // The same characters mean different amounts in different currencies: "," parts the thousands in
  // "IR£85,000" but the decimals in "f 25,00". A wrong reading would be off by a factor of a
  // hundred or a thousand, which the expected euros show at once.
  const Case cases[] = {
      // The note after the whole amount, "-" for no cents and all.
      {{"--text", "--from", "DEM"},
       "DM 25,- und 1.000,- DM",
       "DM 25,-" + euros("25", "1.95583") + " und 1.000,- DM" + euros("1000", "1.95583")},
      // Irish, Cypriot and Maltese amounts: "," thousands, "." decimals; euros as Spanish.
      {{"--text", "--from", "IEP"},
       "IR£85,000 and £1,250.50",
       "IR£85,000" + euros("85000", "0.787564") + " and £1,250.50" +
           euros("1250.50", "0.787564")},
      {{"--text", "--from", "CYP"},
       "£C 1,250.75 y C£1,000",
       "£C 1,250.75" + euros("1250.75", "0.585274") + " y C£1,000" + euros("1000", "0.585274")},
      {{"--text", "--from", "MTL"}, "Lm 2,500", "Lm 2,500" + euros("2500", "0.429300")},
      // The escudo's "$" is its decimal sign and marks the amount by itself.
      {{"--text", "--from", "PTE"},
       "1.500$00, 1 500$00, Esc. 3.000$50",
       "1.500$00" + euros("1500", "200.482") + ", 1 500$00" + euros("1500", "200.482") +
           ", Esc. 3.000$50" + euros("3000.50", "200.482")},
      {{"--text", "--from", "NLG"},
       "f 1.500,- en f 25,00",
       "f 1.500,-" + euros("1500", "2.20371") + " en f 25,00" + euros("25", "2.20371")},
      {{"--text", "--from", "GRD"},
       "25.000 δραχμές, δρχ. 1.000",
       "25.000 δραχμές" + euros("25000", "340.750") + ", δρχ. 1.000" + euros("1000", "340.750")},
      // A thin space between the thousands.
      {{"--text", "--from", "FRF"},
       "1\u2009500,50 F",
       "1\u2009500,50 F" + euros("1500.50", "6.55957")},
      {{"--text", "--from", "FIM"}, "2 500 mk", "2 500 mk" + euros("2500", "5.94573")},
      {{"--text", "--from", "ATS"}, "öS 100", "öS 100" + euros("100", "13.7603")},
      {{"--text", "--from", "BEF"}, "1.000 FB", "1.000 FB" + euros("1000", "40.3399")},
      // Words in the masculine for the mark.
      {{"--text", "--from", "DEM"},
       "doscientos mil marcos",
       "doscientos mil marcos" + euros("200000", "1.95583")},
      // The separators given override the currency's own.
      {{"--text", "--from", "IEP", "--decimal", ",", "--thousands", "."},
       "IR£85.000,50",
       "IR£85.000,50 (107.928,37 €)"},
      // A marker touching the next number is that number's.
      {{"--text"}, "Pts.1.000 Pts.2.000", "Pts.1.000" + euros("1000", "166.386") + " Pts.2.000" +
                                              euros("2000", "166.386")},
      // The replaced amount keeps its line end before the euros.
      {{"--text", "--replace"},
       "Resto: un millón\nde pesetas.",
       "Resto: \n" + EuroText("1000000") + " €."},
  };
  for (const Case& c : cases) {
    // The input is part of the trace because many cases differ only in the currency and the text.
    SCOPED_TRACE(testing::PrintToString(c.args) + " " + c.in);
    const CalcRun run = Calc(c.args, c.in);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.status, 0);
  }
}

TEST(CalcTextTest, AnAmountThatDoesNotConvertIsKeptAndNamed) {
  const CalcRun run = Calc({"--text"}, "uno\ndos 12345678901234567891 pesetas y 5 ptas\n");
  EXPECT_EQ(run.out, "uno\ndos 12345678901234567891 pesetas y 5 ptas (0,03 €)\n");
  EXPECT_EQ(run.err, "monvirta-calc: line 2: the amount does not convert\n");
  EXPECT_EQ(run.status, 1);
}

TEST(CalcTextTest, UsageErrors) {
  // The first list spells out its type because bare inner braces give the compiler no element type
  // to deduce. The cases are options without the mode they belong to, a missing column, column 0
  // where numbering starts at 1, equal currencies, and two options that both set the direction.
  for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"--replace"},
                                                    {"--csv-separator", ";"},
                                                    {"--csv"},
                                                    {"--csv", "0"},
                                                    {"--text", "--from", "ESP", "--to", "ESP"},
                                                    {"--text", "--to-pta", "--from", "DEM"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    // The input is empty, so only the arguments can cause the status.
    const CalcRun run = Calc(args, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("Try 'monvirta-calc --help'."), std::string::npos);
  }
}

TEST(CalcTextTest, AWriteFailureExitsWithThree) {
  // The streams are built here and not by Calc, which offers no way to make one of them fail.
  MemoryInput in(std::string(200'000, 'x') + " 5 ptas", SIZE_MAX);
  MemoryOutput out;
  MemoryOutput err;
  out.failing_write = 0;
  out.failing_message = "writing standard output: disk full";
  EXPECT_EQ(RunCalc(std::vector<std::string_view>{"--text"}, {in, out, err, false}), 3);
  EXPECT_EQ(err.All(), "monvirta-calc: writing standard output: disk full\n");
}

TEST(CalcTextTest, AReadFailureIsNamedAndExitsWithThree) {
  // Standard input fails after its first line: that line is written, the failure named.
  MemoryInput in("5 ptas\n6 ptas\n", 7);
  // The first line, "5 ptas" with its line end, is exactly 7 bytes. Both the piece size and the
  // point of failure are 7, so that line arrives whole and nothing of the second one does.
  in.failing = "reading standard input: I/O error";
  in.failing_after = 7;
  MemoryOutput out;
  MemoryOutput err;
  EXPECT_EQ(RunCalc(std::vector<std::string_view>{"--text"}, {in, out, err, false}), 3);
  EXPECT_EQ(out.All(), "5 ptas (0,03 \u20ac)\n");
  EXPECT_EQ(err.All(), "monvirta-calc: reading standard input: I/O error\n");
  // A named file that cannot be read (a folder: Windows refuses to open it, Linux to read
  // it) is named with its failure.
  const std::string folder = testing::TempDir();
  const CalcRun run = Calc({"--text", folder}, "");
  EXPECT_EQ(run.out, "");
  // The system's wording differs between platforms, so only the program's prefix and the folder's
  // name are checked.
  EXPECT_TRUE(run.err.starts_with("monvirta-calc: ")) << run.err;
  EXPECT_NE(run.err.find(folder), std::string::npos) << run.err;
  EXPECT_EQ(run.status, 3);
}

TEST(CalcCsvTest, AddsAColumnOfConvertedAmountsAfterTheOneChosen) {
  // A bank book exported with ";", quoted fields across lines, CRLF and a last line
  // without its end.
  const std::string book =
      "Fecha;Concepto;Importe;Saldo\r\n"
      "01/02/1999;\"Nómina; febrero\";185.000;1.234.567\r\n"
      "03/02/1999;\"Recibo \"\"luz\"\"\nsegunda línea\";-7.345 ptas;1.227.222\r\n"
      "04/02/1999;Sin importe;;1.227.222\r\n"
      "05/02/1999;Traspaso;\" 1.000,50 \";1.226.221";
  // Each row gets exactly one more cell, right after the chosen one, so the later columns stay
  // aligned; an empty amount gets an empty cell and no message. A separator, a doubled quote or a
  // line break inside quotes does not end the field. A bare number such as 185.000 needs no marker
  // here, since the column says what it is.
  const std::string converted =
      "Fecha;Concepto;Importe;Importe (EUR);Saldo\r\n"
      "01/02/1999;\"Nómina; febrero\";185.000;" +
      EuroText("185000") +
      ";1.234.567\r\n"
      "03/02/1999;\"Recibo \"\"luz\"\"\nsegunda línea\";-7.345 ptas;" +
      EuroText("-7345") +
      ";1.227.222\r\n"
      "04/02/1999;Sin importe;;;1.227.222\r\n"
      "05/02/1999;Traspaso;\" 1.000,50 \";" +
      EuroText("1000.50") + ";1.226.221";
  // The column's number and its header must give the same result. Pieces of one byte also split
  // the CRLF and the doubled quotes between two reads.
  for (const std::string_view column : {"3", "Importe"}) {
    for (const size_t chunk : {size_t{1}, size_t{5}, SIZE_MAX}) {
      SCOPED_TRACE(std::string(column) + " in pieces of " + std::to_string(chunk));
      const CalcRun run = Calc({"--csv", column}, book, chunk);
      EXPECT_EQ(run.out, converted);
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.status, 0);
    }
  }
}

TEST(CalcCsvTest, QuotesTheAddedCellWhereItNeedsIt) {
  // A price list with "," between fields and no header: the converted amounts hold ",".
  const CalcRun run = Calc({"--csv", "2"}, "pan,95\nleche,\"1.110,5\"\n\nvino,2000\n");
  // The converted 95 is "0,57", whose comma would split the cell in a comma-separated file, so it
  // is quoted. The first row is converted like the others because its cell holds an amount, and
  // the blank line gets no cell.
  EXPECT_EQ(run.out, "pan,95,\"" + EuroText("95") + "\"\nleche,\"1.110,5\",\"" +
                         EuroText("1110.5") + "\"\n\nvino,2000,\"" + EuroText("2000") + "\"\n");
  EXPECT_EQ(run.status, 0);
  // With the separator given, the first line is not consulted.
  const CalcRun given = Calc({"--csv", "1", "--csv-separator", "\t"}, "1.000\ta,b;c\n");
  // With a tab between the fields the comma in "6,01" is harmless, and the added cell has no
  // quotes.
  EXPECT_EQ(given.out, "1.000\t" + EuroText("1000") + "\ta,b;c\n");
}

TEST(CalcCsvTest, CellsThatDoNotConvertAreLeftEmptyAndNamed) {
  // A date and an amount in another currency both get an empty cell, which keeps the row aligned,
  // and a message. Rows are counted from 1 with the header included, so the date is in row 2.
  const CalcRun run =
      Calc({"--csv", "Importe"}, "Importe,Nota\n12/05/1998,fecha\n100 DM,marcos\n5\n\"abierta\n");
  EXPECT_EQ(
      run.out,
      "Importe,Importe (EUR),Nota\n12/05/1998,,fecha\n100 DM,,marcos\n5,\"0,03\"\n\"abierta\n");
  EXPECT_EQ(run.err,
            "monvirta-calc: row 2: the amount does not convert\n"
            "monvirta-calc: row 3: the amount does not convert\n"
            "monvirta-calc: row 5: a quote opens here and is never closed; the rest of the "
            "file is written back as it was\n");
  EXPECT_EQ(run.status, 1);
  // A row that ends before the column gets no cell at all, because one added at its end would
  // stand under another column.
  const CalcRun no_cell = Calc({"--csv", "3"}, "1,2,3\n4,5\n");
  EXPECT_EQ(no_cell.out, "1,2,3,\"0,02\"\n4,5\n");
  EXPECT_EQ(no_cell.err, "monvirta-calc: row 2: the row ends before the column\n");
  // An unknown header changes nothing in the file, and status 1 keeps the unchanged copy from
  // passing for a converted one.
  const CalcRun no_column = Calc({"--csv", "Total"}, "Importe,Nota\n5,x\n");
  EXPECT_EQ(no_column.out, "Importe,Nota\n5,x\n");
  EXPECT_EQ(no_column.err,
            "monvirta-calc: no column of the first row is named \"Total\"; the file is "
            "written back unchanged\n");
  EXPECT_EQ(no_column.status, 1);
}

}  // namespace
}  // namespace monvirta

namespace monvirta {
namespace {

// Years and codes such as 1998 or 1001 would read as amounts cell by cell, so the choice has to
// rest on the column. More than one column may be chosen, each with its own new column to its
// right.
TEST(CalcCsvTest, AutoChoosesTheColumnsOfMoneyNeverYearsCountsOrCodes) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  // In the case with no money word in the header, the first line cannot be written until later
  // rows have shown which column holds amounts. In the last case "Importe" already has its "(EUR)"
  // column beside it, so a second run adds none.
  const Case cases[] = {
      {"sales: the unit price and the total, not the units",
       "Fecha;Unidades;Precio unitario (ptas);Total (ptas)\n"
       "02/01/1998;3;1.250;3.750\n03/01/1998;12;995;11.940\n",
       "Fecha;Unidades;Precio unitario (ptas);Precio unitario (ptas) (EUR);Total (ptas);"
       "Total (ptas) (EUR)\n02/01/1998;3;1.250;" + EuroText("1250") + ";3.750;" +
           EuroText("3750") + "\n03/01/1998;12;995;" + EuroText("995") + ";11.940;" +
           EuroText("11940") + "\n"},
      {"yearly: the pesetas, not the years",
       "Año;Concepto;Pesetas\n1998;Alquiler;600.000\n1999;Alquiler;624.000\n",
       "Año;Concepto;Pesetas;Pesetas (EUR)\n1998;Alquiler;600.000;" + EuroText("600000") +
           "\n1999;Alquiler;624.000;" + EuroText("624000") + "\n"},
      {"price list: the retail price, not the codes",
       "Código,Descripción,PVP\n1001,Tornillo,25\n1002,Tuerca,15\n",
       "Código,Descripción,PVP,PVP (EUR)\n1001,Tornillo,25,\"" + EuroText("25") +
           "\"\n1002,Tuerca,15,\"" + EuroText("15") + "\"\n"},
      {"Basque header",
       "Data;Kontzeptua;Zenbatekoa\n1999-02-01;Soldata;185.000\n",
       "Data;Kontzeptua;Zenbatekoa;Zenbatekoa (EUR)\n1999-02-01;Soldata;185.000;" +
           EuroText("185000") + "\n"},
      {"no money in the header: by content, past zero-padded codes and small counts",
       "Ref;Nombre;Cantidad;Valor\n0012;Mesa;2;15.000\n0013;Silla;4;4.500\n",
       "Ref;Nombre;Cantidad;Valor;Valor (EUR)\n0012;Mesa;2;15.000;" + EuroText("15000") +
           "\n0013;Silla;4;4.500;" + EuroText("4500") + "\n"},
      {"a header with commas inside parentheses",
       "Titular (apellidos, nombre);Importe (pesetas, sin IVA)\nPérez García, Juan;1.000\n",
       "Titular (apellidos, nombre);Importe (pesetas, sin IVA);Importe (pesetas, sin IVA) "
       "(EUR)\nPérez García, Juan;1.000;" + EuroText("1000") + "\n"},
      {"tab-separated, as pasted from a spreadsheet",
       "Concepto\tImporte\r\nPan\t1.000\r\nLeche\t\"2.000\"\r\n",
       "Concepto\tImporte\tImporte (EUR)\r\nPan\t1.000\t" + EuroText("1000") +
           "\r\nLeche\t\"2.000\"\t" + EuroText("2000") + "\r\n"},
      {"a converted column is not converted again",
       "Concepto;Importe;Importe (EUR)\nPan;1.000;6,01\n",
       "Concepto;Importe;Importe (EUR)\nPan;1.000;6,01\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The choice must not depend on how many rows the first read happens to bring.
    for (const size_t chunk : {size_t{1}, SIZE_MAX}) {
      const CalcRun run = Calc({"--csv", "auto"}, c.in, chunk);
      EXPECT_EQ(run.out, c.out);
    }
  }
  // Finding no column is reported with status 1, since a conversion was asked for and none was
  // made.
  const CalcRun none = Calc({"--csv", "auto"}, "nombre,ciudad\nAna,Vigo\n");
  EXPECT_EQ(none.out, "nombre,ciudad\nAna,Vigo\n");
  EXPECT_EQ(none.err, "monvirta-calc: no column holds amounts; the file is written back unchanged\n");
  EXPECT_EQ(none.status, 1);
}

// The order in which the columns are named has no effect: "3,2" gives the same file as "2,3".
// Case, accents and spaces around a header are ignored, so "cárgo" finds "Cargo".
TEST(CalcCsvTest, SeveralColumnsByNumberOrByHeaderInAnyCaseAccentsAndSpaces) {
  const std::string book = "Fecha;Cargo;Abono;Saldo\n01/02;;185.000;1.000.000\n02/02;7.345;;992.655\n";
  const std::string converted = "Fecha;Cargo;Cargo (EUR);Abono;Abono (EUR);Saldo\n01/02;;;185.000;" +
                                EuroText("185000") + ";1.000.000\n02/02;7.345;" +
                                EuroText("7345") + ";;;992.655\n";
  for (const std::string_view columns : {"2,3", "3,2", " CARGO ,abono", "cárgo,Abono"}) {
    SCOPED_TRACE(columns);
    const CalcRun run = Calc({"--csv", columns}, book);
    EXPECT_EQ(run.out, converted);
    EXPECT_EQ(run.status, 0);
  }
  // A header holding a comma is named whole: commas inside parentheses separate nothing.
  const CalcRun named = Calc({"--csv", "importe (pesetas, sin iva),2"},
                             "Importe (pesetas, sin IVA);Otro\n1.000;2.000\n");
  EXPECT_EQ(named.out, "Importe (pesetas, sin IVA);Importe (pesetas, sin IVA) (EUR);Otro;Otro (EUR)\n1.000;" +
                           EuroText("1000") + ";2.000;" + EuroText("2000") + "\n");
  // One unknown name leaves the whole file unchanged, even though "Cargo" exists, so no
  // half-converted table comes out.
  const CalcRun missing = Calc({"--csv", "Cargo,Debe"}, book);
  EXPECT_EQ(missing.out, book);
  EXPECT_EQ(missing.err,
            "monvirta-calc: no column of the first row is named \"Debe\"; the file is written "
            "back unchanged\n");
}

// Only the end of the input shows that the quote is never closed. The rows before it are
// converted, and from its own row on the bytes come back unchanged, "Vino;3.000" included, because
// that line may belong to the quoted field.
TEST(CalcCsvTest, AnUnclosedQuoteIsNamedWhereItOpensAndNothingAfterItChanges) {
  const std::string in = "Concepto;Importe\nPan;1.000\n\"Leche;2.000\nVino;3.000\n";
  for (const size_t chunk : {size_t{1}, SIZE_MAX}) {
    const CalcRun run = Calc({"--csv", "2"}, in, chunk);
    EXPECT_EQ(run.out, "Concepto;Importe;Importe (EUR)\nPan;1.000;" + EuroText("1000") +
                           "\n\"Leche;2.000\nVino;3.000\n");
    EXPECT_EQ(run.err,
              "monvirta-calc: row 3: a quote opens here and is never closed; the rest of the "
              "file is written back as it was\n");
    EXPECT_EQ(run.status, 1);
  }
}

TEST(CalcTextTest, AnAmountAlreadyFollowedByItsValueIsLeftAlone) {
  // The value after the amount may stand in parentheses, after "/" or "=", or after words in
  // either case. All of them state 1000 pesetas as 6,01 euros.
  for (const char* text : {"1.000 pesetas (6,01 euros)", "1.000 ptas (6,01 €)",
                           "1.000 ptas ( 6,01 € ) y", "1.000 ptas / 6,01 €", "1.000 ptas = 6,01 €",
                           "1.000 pesetas, equivalentes a 6,01 euros",
                           "1.000 PESETAS EQUIVALENTES A 6,01 EUROS"}) {
    SCOPED_TRACE(text);
    for (const char* mode : {"--text", "--replace"}) {
      std::vector<std::string_view> args = {"--text"};
      // The plain mode is the "--text" already in the list, so only "--replace" is added. In that
      // mode too the peseta amount stays, since replacing it would leave the euros twice.
      if (std::string_view(mode) == "--replace") args.push_back(mode);
      const CalcRun run = Calc(args, text);
      EXPECT_EQ(run.out, text);
      EXPECT_EQ(run.status, 0);
    }
  }
  // Anything else after it is no converted value.
  EXPECT_EQ(Calc({"--text"}, "1.000 ptas (IVA incluido) / mes").out,
            "1.000 ptas (6,01 €) (IVA incluido) / mes");
}

// A price in words followed by the same price in figures in parentheses, as deeds write
// it, is one price: one euro amount after the parenthesis, or in place of both.
TEST(CalcTextTest, AnAmountWrittenAgainInParenthesesIsOnePrice) {
  struct Case {
    const char* what;
    std::string in;
    std::string added;
    std::string replaced;
  };
  // 17 500 000 / 166.386 is 105 177.118…, so this reads "105.177,12".
  const std::string price = EuroText("17500000");
  // The two count as one price only when the parenthesis holds the same amount and nothing else,
  // with at most a line end between them. A differing amount, further words inside or a blank line
  // leave two amounts, each converted by itself: 17 000 000 gives 102.172,06 beside 105.177,12. A
  // differing bare number is not converted, having no marker of its own.
  const Case cases[] = {
      {"words, then figures with their marker",
       "Vende el piso por DIECISIETE MILLONES QUINIENTAS MIL PESETAS (17.500.000.- ptas.), de",
       "Vende el piso por DIECISIETE MILLONES QUINIENTAS MIL PESETAS (17.500.000.- ptas.) (" +
           price + " €), de",
       "Vende el piso por " + price + " €, de"},
      {"figures, then figures with the marker before",
       "por 17.500.000 ptas. ( Ptas. 17.500.000,00 ) y",
       "por 17.500.000 ptas. ( Ptas. 17.500.000,00 ) (" + price + " €) y",
       "por " + price + " € y"},
      {"words, then a bare number",
       "por DIECISIETE MILLONES QUINIENTAS MIL PESETAS (17.500.000).",
       "por DIECISIETE MILLONES QUINIENTAS MIL PESETAS (17.500.000) (" + price + " €).",
       "por " + price + " €."},
      {"figures, then words with no marker",
       "por 17.500.000 pesetas (diecisiete millones quinientas mil) y",
       "por 17.500.000 pesetas (diecisiete millones quinientas mil) (" + price + " €) y",
       "por " + price + " € y"},
      {"across a line end",
       "por DIECISIETE MILLONES QUINIENTAS MIL PESETAS\r\n  (17.500.000.- ptas.), de",
       "por DIECISIETE MILLONES QUINIENTAS MIL PESETAS\r\n  (17.500.000.- ptas.) (" + price +
           " €), de",
       "por \r\n" + price + " €, de"},
      {"different amounts: each converted, the discrepancy shows",
       "por DIECISIETE MILLONES PESETAS (17.500.000 ptas.), de",
       "por DIECISIETE MILLONES PESETAS (" + EuroText("17000000") + " €) (17.500.000 ptas. (" +
           price + " €)), de",
       "por " + EuroText("17000000") + " € (" + price + " €), de"},
      {"a different bare number is no amount",
       "por 1.000 ptas. (2.000) y",
       "por 1.000 ptas. (" + EuroText("1000") + " €) (2.000) y",
       "por " + EuroText("1000") + " € (2.000) y"},
      {"more than the amount in the parentheses",
       "1.000 ptas (1.000 ptas el metro)",
       "1.000 ptas (" + EuroText("1000") + " €) (1.000 ptas (" + EuroText("1000") +
           " €) el metro)",
       EuroText("1000") + " € (" + EuroText("1000") + " € el metro)"},
      {"a blank line between them",
       "1.000 ptas\n\n(1.000 ptas)",
       "1.000 ptas (" + EuroText("1000") + " €)\n\n(1.000 ptas (" + EuroText("1000") + " €))",
       EuroText("1000") + " €\n\n(" + EuroText("1000") + " €)"},
  };
  for (const Case& c : cases) {
    // The parenthesis may arrive in a later read than the amount before it, so the euros cannot be
    // written until what follows is known.
    for (const size_t chunk : {size_t{1}, size_t{2}, size_t{7}, SIZE_MAX}) {
      SCOPED_TRACE(std::string(c.what) + " in pieces of " + std::to_string(chunk));
      const CalcRun added = Calc({"--text"}, c.in, chunk);
      EXPECT_EQ(added.out, c.added);
      EXPECT_EQ(added.status, 0);
      EXPECT_EQ(Calc({"--text", "--replace"}, c.in, chunk).out, c.replaced);
      // Its own output, in either mode, is converted no further.
      EXPECT_EQ(Calc({"--text"}, c.added, chunk).out, c.added);
      // The added form keeps its pesetas even under "--replace", because the euros after them mark
      // the price as already converted.
      EXPECT_EQ(Calc({"--text", "--replace"}, c.added, chunk).out, c.added);
      EXPECT_EQ(Calc({"--text"}, c.replaced, chunk).out, c.replaced);
    }
  }
}

TEST(CalcTextTest, ConvertingItsOwnOutputChangesNothing) {
  std::vector<std::string> texts;
  for (const char* name : kTextFixtures) texts.push_back(ReadFixture(name).input);
  // This text holds marks, pesetas, lire and euros, so each of the runs below finds an amount of
  // its source currency in it.
  texts.push_back("100 DM und 1.000 pesetas; L. 1.000.000 e 500 lire. Son 10 € o 6,01 euros.");
  const std::vector<std::vector<std::string_view>> runs = {
      {"--text"},
      {"--text", "--replace"},
      {"--text", "--from", "DEM"},
      {"--text", "--from", "ITL", "--replace"},
      {"--text", "--to-pta"},
      {"--text", "--from", "DEM", "--to", "ESP", "--triangulation", "3"},
  };
  for (const std::vector<std::string_view>& args : runs) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(testing::PrintToString(args) + " on " + text.substr(0, 40));
      // The encoding is fixed for both runs, because one of the fixtures holds bytes that are not
      // UTF-8 and would otherwise be read in another encoding.
      std::vector<std::string_view> utf8 = args;
      utf8.insert(utf8.end(), {"--encoding", "utf-8"});
      const CalcRun once = Calc(utf8, text);
      // The second run reads in pieces of 7 bytes, so the values added by the first must be
      // recognized even when a read ends inside them.
      const CalcRun twice = Calc(utf8, once.out, 7);
      EXPECT_EQ(twice.out, once.out);
    }
  }
}

TEST(CalcTextTest, EncodingUsageErrors) {
  // An unknown encoding, an option without its value, and an encoding without the text mode it
  // applies to are each refused.
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"--text", "--encoding", "ebcdic"},
        {"--text", "--encoding"},
        {"--encoding", "utf-8"}}) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CalcRun run = Calc(args, "");
    EXPECT_EQ(run.status, 2);
  }
  // The names are accepted in capitals, small letters or a mix. The empty input leaves only the
  // name to decide the status.
  for (const std::string_view name :
       {"utf-8", "UTF-16LE", "utf-16be", "Windows-1252", "ISO-8859-1", "iso-8859-15"}) {
    EXPECT_EQ(Calc({"--text", "--encoding", name}, "").status, 0) << name;
  }
}

}  // namespace
}  // namespace monvirta
