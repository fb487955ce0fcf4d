#include "core/engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/currency.h"
#include "core/number_text.h"
#include "core/separators.h"
#include "tests/support/simulated_window.h"

namespace monvirta {
namespace {

// The converter window's two fields wired to the engine, with chosen separators.
class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    Record(euro, "euro");
    Record(pta, "pta");
  }
  ~EngineTest() override { SetCurrentSeparators(saved_separators_); }

  void UseSeparators(char32_t decimal, char32_t thousands) {
    SetCurrentSeparators({decimal, thousands});
  }
  void TypeEach(SimulatedField& field, std::string_view keys) {
    for (char key : keys) field.Type(key);
  }

  // Every change and hint of both fields goes to one event log.
  std::vector<std::string> log;
  SimulatedWindow window;
  SimulatedField& euro = window.euro;
  SimulatedField& pta = window.pta;

 private:
  void Record(SimulatedField& field, std::string name) {
    field.on_record = [this, name](SimulatedField::Event event, std::string_view text) {
      log.push_back(name + (event == SimulatedField::Event::kChanged ? " changed " : " hint ") +
                    std::string(text));
    };
  }

  Separators saved_separators_ = CurrentSeparators();
};

// Spanish separators, and made-up ones that no formatting would produce by accident.
struct SeparatorCase {
  char32_t decimal;
  char32_t thousands;
  const char* one_euro_in_pesetas_hint;  // 166.386
  const char* ten_euros_in_pesetas;      // 1663.86 rounded and grouped
};
const SeparatorCase kSeparatorCases[] = {
    {U',', U'.', "166,386", "1.664"},
    {U'?', U'~', "166?386", "1~664"},
};

TEST_F(EngineTest, TypingOneEuroShowsPesetasAndFullPrecisionHints) {
  for (const SeparatorCase& c : kSeparatorCases) {
    SCOPED_TRACE(c.one_euro_in_pesetas_hint);
    UseSeparators(c.decimal, c.thousands);
    euro.Focus();
    euro.Type('1');
    EXPECT_EQ(pta.text(), "166");
    EXPECT_EQ(pta.hint(), c.one_euro_in_pesetas_hint);
    EXPECT_EQ(euro.hint(), "1");
    euro.Type('0');
    EXPECT_EQ(euro.text(), "10");
    EXPECT_EQ(pta.text(), c.ten_euros_in_pesetas);
    EXPECT_EQ(euro.hint(), "10");
    euro.Focus();
    euro.Backspace();
    ASSERT_EQ(euro.text(), "");
  }
}

// Each edit converts once: the engine's own writes are shown, not taken for edits, and the
// hints are set once, after the conversion, from the new values.
TEST_F(EngineTest, EachEditConvertsOnceAndSetsTheHintsOnceFromTheNewValues) {
  enum class Edit { kType, kPaste, kBackspace };
  struct Case {
    const char* name;
    bool euro_side;
    const char* before;
    Edit edit;
    std::string input;
    std::vector<std::string> log;
  };
  const std::string too_many_pesetas = "18" + std::string(307, '0');  // its euros fit
  const Case cases[] = {
      {"a key",
       true,
       "",
       Edit::kType,
       "1",
       {"euro changed 1", "pta changed 166", "pta hint 166,386", "euro hint 1"}},
      {"a key on the peseta side",
       false,
       "",
       Edit::kType,
       "2",
       {"pta changed 2", "euro changed 0,01", "euro hint 0,0120202420876756", "pta hint 2"}},
      {"a key that leaves the other text as it was",
       true,
       "1",
       Edit::kType,
       ",",
       {"euro changed 1,", "pta hint 166,386", "euro hint 1"}},
      {"a paste that is cleaned",
       true,
       "",
       Edit::kPaste,
       "1a",
       {"euro changed 1a", "euro changed 1", "pta changed 166", "pta hint 166,386", "euro hint 1"}},
      {"a paste whose cleaned text is the one before",
       true,
       "1",
       Edit::kPaste,
       " \u20ac",
       {"euro changed 1 \u20ac", "euro changed 1", "pta hint 166,386", "euro hint 1"}},
      {"the last character deleted",
       true,
       "1",
       Edit::kBackspace,
       "",
       {"euro changed ", "pta changed ", "pta hint 0", "euro hint 0"}},
      // The other field stays empty, yet the hints show the zeroed values.
      {"pesetas beyond the double range",
       false,
       "",
       Edit::kPaste,
       too_many_pesetas,
       {"pta changed " + too_many_pesetas, "euro hint 0", "pta hint 0"}},
  };
  UseSeparators(U',', U'.');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedField& driving = c.euro_side ? euro : pta;
    driving.Focus();
    driving.Paste(c.before);
    driving.PressEnd();
    log.clear();
    switch (c.edit) {
      case Edit::kType:
        TypeEach(driving, c.input);
        break;
      case Edit::kPaste:
        driving.Paste(c.input);
        break;
      case Edit::kBackspace:
        driving.Backspace();
        break;
    }
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(EngineTest, MovingTheFocusConvertsNothing) {
  UseSeparators(U',', U'.');
  pta.Focus();
  euro.Focus();
  pta.Focus();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(window.EnteredField(), Field::Peseta);
  euro.Focus();
  EXPECT_EQ(window.EnteredField(), Field::Euro);
}

TEST_F(EngineTest, FocusSelectsAllSoTheNextKeyReplacesTheText) {
  UseSeparators(U',', U'.');
  euro.Focus();
  TypeEach(euro, "25");
  euro.Focus();
  euro.Type('3');
  EXPECT_EQ(euro.text(), "3");
  EXPECT_EQ(pta.text(), "499");  // 499.158
}

TEST_F(EngineTest, DeletingTheLastCharacterEmptiesTheOtherFieldAndZeroesTheHints) {
  UseSeparators(U',', U'.');
  euro.Focus();
  euro.Type('1');
  euro.Backspace();
  EXPECT_EQ(euro.text(), "");
  EXPECT_EQ(pta.text(), "");
  EXPECT_EQ(euro.hint(), "0");
  EXPECT_EQ(pta.hint(), "0");
}

// A failure with the other field already empty writes nothing there and leaves the hints.
TEST_F(EngineTest, FailureWithTheOtherFieldAlreadyEmptyKeepsTheHints) {
  UseSeparators(U',', U'.');
  euro.SetHint("earlier euro");
  pta.SetHint("earlier pta");
  log.clear();
  euro.Focus();
  euro.Type('.');
  EXPECT_EQ(log, std::vector<std::string>{"euro changed ."});
  EXPECT_EQ(euro.hint(), "earlier euro");
  EXPECT_EQ(pta.hint(), "earlier pta");
  euro.Backspace();
  EXPECT_EQ(euro.hint(), "earlier euro");
  EXPECT_EQ(pta.hint(), "earlier pta");
}

TEST_F(EngineTest, PastedTextKeepsOnlyDigitsCommasAndPointsWithTheCaretAtTheEnd) {
  struct Case {
    const char* before;
    size_t caret;
    const char* pasted;
    const char* kept;
    const char* pesetas;
  };
  const Case cases[] = {
      {"", 0, "1 2a,5b", "12,5", "2.080"},       // 2079.825
      {"12", 1, "x3", "132", "21.963"},          // inserted in the middle
      {"", 0, "-7 E+2 \u20ac", "72", "11.980"},  // sign, exponent and a multi-byte letter
      {"", 0, "\t,5\r\n", ",5", "83"},           // 83.193
      {"", 0, "abc", "", ""},
  };
  UseSeparators(U',', U'.');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    euro.Focus();
    euro.Paste(c.before);
    euro.PlaceCaret(c.caret);
    euro.Paste(c.pasted);
    EXPECT_EQ(euro.text(), c.kept);
    EXPECT_EQ(euro.caret(), euro.text().size());
    EXPECT_EQ(euro.selection_length(), 0u);
    EXPECT_EQ(pta.text(), c.pesetas);
  }
}

TEST_F(EngineTest, PesetaSideDrivesWithTwoDecimalsAndTheRoundTripCanDiffer) {
  UseSeparators(U',', U'.');
  pta.Focus();
  TypeEach(pta, "1000");
  EXPECT_EQ(euro.text(), "6,01");
  EXPECT_EQ(euro.hint(), "6,01012104383782");
  EXPECT_EQ(pta.hint(), "1000");

  pta.Focus();
  pta.Type('1');
  EXPECT_EQ(euro.text(), "0,01");
  // Back from the euro side, the rounded euro text drives: 0,01 € is 1,66386 Pta.
  euro.Focus();
  euro.PressEnd();
  euro.Backspace();
  EXPECT_EQ(pta.text(), "0");
  euro.Type('1');
  EXPECT_EQ(euro.text(), "0,01");
  EXPECT_EQ(pta.text(), "2");
  EXPECT_EQ(euro.hint(), "0,01");
  EXPECT_EQ(pta.hint(), "1,66386");
}

TEST_F(EngineTest, DrivenFieldShowsTheFormattedTextEvenWithOtherSeparators) {
  UseSeparators(U',', U'\u00a0');
  euro.Focus();
  TypeEach(euro, "1000");
  EXPECT_EQ(pta.text(), "166\u00a0386");
  EXPECT_EQ(pta.hint(), "166386");
  EXPECT_EQ(pta.caret(), pta.text().size());

  // What the user types into that field is still cleaned.
  pta.Focus();
  pta.PressEnd();
  pta.Type('0');
  EXPECT_EQ(pta.text(), "1663860");
  EXPECT_EQ(euro.text(), "10\u00a0000,00");
  EXPECT_EQ(pta.hint(), "1663860");
}

TEST_F(EngineTest, ScientificResultIsShownWholeWithFullPrecisionHints) {
  struct Case {
    char32_t decimal;
    char32_t thousands;
    const char* pesetas;
  };
  const Case cases[] = {{U',', U'.', "1,66386E18"}, {U'?', U'~', "1?66386E18"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pesetas);
    UseSeparators(c.decimal, c.thousands);
    euro.Focus();
    euro.Backspace();
    euro.Paste("10000000000000000");
    EXPECT_EQ(pta.text(), c.pesetas);
    EXPECT_EQ(pta.hint(), c.pesetas);
    EXPECT_EQ(euro.hint(), "1E16");
  }
}

// Amounts whose driven or driving value lies beyond the double range fail like text that
// does not parse; just below the limits they convert.
TEST_F(EngineTest, AmountsBeyondTheDoubleRangeBehaveLikeUnparsableText) {
  struct Case {
    bool euro_side;
    std::string amount;
    bool converts;
  };
  const Case cases[] = {
      {true, "108" + std::string(304, '0'), true},    // 1.08e306 € = 1.7970e308 Pta
      {true, "1081" + std::string(303, '0'), false},  // 1.081e306 € = 1.7986e308 Pta
      {false, "17" + std::string(307, '0'), true},
      {false, "18" + std::string(307, '0'), false},  // its euros fit, the pesetas do not
      {true, "1" + std::string(5000, '0'), false},   // beyond the extended range
  };
  UseSeparators(U',', U'.');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount.substr(0, 4) + "e" + std::to_string(c.amount.size() - 1));
    SimulatedField& driving = c.euro_side ? euro : pta;
    SimulatedField& driven = c.euro_side ? pta : euro;
    euro.Focus();
    TypeEach(euro, "1");  // leaves text in both fields
    driving.Focus();
    driving.Paste(c.amount);
    EXPECT_EQ(driving.text(), c.amount);
    if (c.converts) {
      EXPECT_NE(driven.text(), "");
      // Both cases hold some 1E306 euros.
      EXPECT_TRUE(euro.hint().ends_with("E306")) << euro.hint();
      EXPECT_EQ(driving.hint(), FullPrecisionText(std::strtod(c.amount.c_str(), nullptr)));
      EXPECT_NE(driven.hint(), "0");
    } else {
      EXPECT_EQ(driven.text(), "");
      EXPECT_EQ(euro.hint(), "0");
      EXPECT_EQ(pta.hint(), "0");
    }
  }
}

// Fields that show no hint get none, and their texts are those of the window's.
TEST_F(EngineTest, FieldsWithoutHintsGetNoneAndShowTheSameTexts) {
  struct Case {
    bool euro_side;
    const char* amount;
  };
  const Case cases[] = {
      {true, "250"},       // 41596.5 Pta, a tie
      {false, "0,83193"},  // 0.005 EUR, a tie
      {true, "10000000000000000"},
      {false, "123456789012345678901234567890"},
      {true, "0,000001"},
      {false, "0,001"},
      {true, "1.5"},  // does not convert
      {false, "1,2,3"},
  };
  UseSeparators(U',', U'.');
  SimulatedWindow bare_window(ConversionEngine::Hints::kNone);
  SimulatedField& bare_euro = bare_window.euro;
  SimulatedField& bare_pta = bare_window.pta;
  int bare_hints = 0;
  for (SimulatedField* field : {&bare_euro, &bare_pta}) {
    field->on_record = [&](SimulatedField::Event event, std::string_view) {
      if (event == SimulatedField::Event::kHint) ++bare_hints;
    };
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    for (const bool bare : {false, true}) {
      SimulatedField& driving =
          bare ? (c.euro_side ? bare_euro : bare_pta) : (c.euro_side ? euro : pta);
      driving.Focus();
      driving.Paste(c.amount);
      driving.Backspace();
      driving.Type(c.amount[std::string_view(c.amount).size() - 1]);
    }
    EXPECT_EQ(bare_euro.text(), euro.text());
    EXPECT_EQ(bare_pta.text(), pta.text());
    EXPECT_NE(euro.hint(), "");
  }
  EXPECT_EQ(bare_hints, 0);
  EXPECT_EQ(bare_euro.hint(), "");
  EXPECT_EQ(bare_pta.hint(), "");
}

TEST_F(EngineTest, EditingAGroupedResultKeepingThePointFails) {
  UseSeparators(U',', U'.');
  euro.Focus();
  TypeEach(euro, "10");
  ASSERT_EQ(pta.text(), "1.664");
  pta.Focus();
  pta.PressEnd();
  pta.Type('5');
  EXPECT_EQ(pta.text(), "1.6645");
  EXPECT_EQ(euro.text(), "");
  EXPECT_EQ(euro.hint(), "0");
  EXPECT_EQ(pta.hint(), "0");
  // Removing the point converts again.
  pta.PlaceCaret(2);
  pta.Backspace();
  EXPECT_EQ(pta.text(), "16645");
  EXPECT_EQ(euro.text(), "100,04");
}

// Another national currency: converted exactly, with its own decimals (two for the mark,
// none for the lira) and a hint of 15 significant digits; the peseta chosen again is the
// desktop window's conversion. Expected figures from the exact quotients of the rates.
TEST(NationalCurrency, ConvertsWithTheChosenCurrencysRateDecimalsAndHints) {
  const Separators saved = CurrentSeparators();
  SetCurrentSeparators({U',', U'.'});
  struct Case {
    const char* code;
    Field typed_into;
    const char* typed;
    const char* other;
    const char* euro_hint;
    const char* national_hint;
  };
  const Case cases[] = {
      {"DEM", Field::Euro, "10", "19,56", "10", "19,5583"},
      {"DEM", Field::Peseta, "100", "51,13", "51,1291881196218", "100"},
      {"ITL", Field::Euro, "1", "1.936", "1", "1936,27"},
      {"ITL", Field::Peseta, "10000", "5,16", "5,16456899089486", "10000"},
      // An amount a double holds only nearly: the exact product, not 702.803,99…
      {"LVL", Field::Euro, "1000000", "702.804,00", "1000000", "702804"},
      {"ITL", Field::Euro, "0,01", "19", "0,01", "19,3627"},
      {"ESP", Field::Euro, "10", "1.664", "10", "1663,86"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.typed);
    ConversionEngine engine;
    engine.SetNationalCurrency(*FindCurrency(c.code));
    engine.Entered(c.typed_into);
    const EditResult result = engine.Edited(c.typed_into, c.typed, "");
    EXPECT_EQ(result.other_text, c.other);
    EXPECT_EQ(result.euro_hint, c.euro_hint);
    EXPECT_EQ(result.peseta_hint, c.national_hint);
  }
  // Back to the peseta: the window's own figures again, from the same engine.
  ConversionEngine engine;
  engine.Entered(Field::Euro);
  engine.SetNationalCurrency(*FindCurrency("DEM"));
  EXPECT_EQ(engine.Edited(Field::Euro, "1", "").other_text, "1,96");
  engine.SetNationalCurrency(kPeseta);
  const EditResult pesetas = engine.Edited(Field::Euro, "1", "1,96");
  EXPECT_EQ(pesetas.other_text, "166");
  EXPECT_EQ(pesetas.peseta_hint, "166,386");
  SetCurrentSeparators(saved);
}

// The field alone: a paste replaces the selection (all of it, part of it, or none at the
// caret) and is an edit only when the text differs. The field is not entered, so the engine
// converts nothing from it.
TEST(SimulatedField, PasteReplacesTheSelection) {
  struct Case {
    const char* before;
    size_t caret;
    size_t selected;
    const char* pasted;
    const char* after;
    size_t caret_after;
    int changes;
  };
  const Case cases[] = {
      {"1234", 0, 4, "56", "56", 2, 1},      // the whole text, as after Focus
      {"1234", 0, 4, "1234", "1234", 0, 0},  // the same text again: no edit, caret kept
      {"", 0, 0, "7", "7", 1, 1},            // an empty field
      {"1234", 1, 2, "9", "194", 2, 1},      // part of it
      {"1234", 0, 3, "9", "94", 1, 1},       // from the start, not to the end
      {"1234", 1, 3, "9", "19", 2, 1},       // to the end, not from the start
      {"1234", 4, 0, "5", "12345", 5, 1},    // nothing selected, caret at the end
      {"1234", 2, 0, "", "1234", 2, 0},      // nothing pasted over nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " <- " + c.pasted);
    SimulatedWindow window;
    SimulatedField& field = window.euro;
    field.Paste(c.before);
    field.PlaceCaret(c.caret, c.selected);
    int changes = 0;
    size_t caret_at_edit = field.caret();
    field.on_record = [&](SimulatedField::Event event, std::string_view text) {
      if (event != SimulatedField::Event::kChanged) return;
      ++changes;
      EXPECT_EQ(text, c.after);
      caret_at_edit = field.caret();
    };
    field.Paste(c.pasted);
    EXPECT_EQ(field.text(), c.after);
    EXPECT_EQ(caret_at_edit, c.caret_after);
    EXPECT_EQ(changes, c.changes);
  }
}

}  // namespace
}  // namespace monvirta
