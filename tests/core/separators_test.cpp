/*
 * Checks how the decimal and thousands separators are read from a locale's strings, replaced for
 * the whole process and encoded as UTF-8. The two tests that replace the current separators share
 * that setting with the rest of the process, so each saves it first and puts it back at the end.
 * They compare with EXPECT, which carries on after a failure, so the last line still restores the
 * setting.
 */
#include "core/separators.h"

#include <gtest/gtest.h>

namespace monvirta {
namespace {

TEST(SeparatorsFromLocaleStrings, TakesOneCharacterStringsAndFallsBackOtherwise) {
  struct Case {
    const char* decimal;
    const char* thousands;
    char32_t want_decimal;
    char32_t want_thousands;
  };
  const Case cases[] = {
      {",", ".", U',', U'.'},                 // Spanish
      {".", ",", U'.', U','},                 // English
      {",", "\u00a0", U',', U'\u00a0'},       // one non-ASCII character is one character
      {"\u066b", "\u066c", U'\u066b', U'\u066c'},
      {"", "", U'.', U','},                   // empty strings
      {",,", "'.", U'.', U','},               // two characters
      {"\xc2", "\xa0", U'.', U','},           // broken UTF-8
      {"?", "~", U'?', U'~'},
  };
  // In the broken row the bytes C2 and A0 would together be a no-break space; split between the
  // two strings, neither is a character.
  for (const Case& c : cases) {
    const Separators got = SeparatorsFromLocaleStrings(c.decimal, c.thousands);
    EXPECT_EQ(got.decimal, c.want_decimal) << c.decimal;
    EXPECT_EQ(got.thousands, c.want_thousands) << c.thousands;
  }
}

TEST(CurrentSeparators, ReplacedProcessWide) {
  const Separators saved = CurrentSeparators();
  SetCurrentSeparators({U'?', U'~'});
  EXPECT_EQ(CurrentSeparators(), (Separators{U'?', U'~'}));
  SetCurrentSeparators(saved);
}

// The encoded forms follow every replacement, so that a settings change reaches the next
// parse and formatting.
TEST(CurrentEncodedSeparators, FollowEachReplacement) {
  const Separators saved = CurrentSeparators();
  struct Case {
    Separators separators;
    const char* want_decimal;
    const char* want_thousands;
  };
  const Case cases[] = {
      {{U'\u066b', U'\u00a0'}, "\xd9\xab", "\xc2\xa0"},
      {{U'?', U'~'}, "?", "~"},
      {{U',', U'\u202f'}, ",", "\u202f"},
      {{U'.', U','}, ".", ","},
  };
  // Nothing is reset between rows, and each row's separators differ from the row before, so an
  // encoded form left over from an earlier replacement would fail here.
  for (const Case& c : cases) {
    SetCurrentSeparators(c.separators);
    EXPECT_EQ(CurrentEncodedSeparators().decimal, c.want_decimal);
    EXPECT_EQ(CurrentEncodedSeparators().thousands, c.want_thousands);
  }
  SetCurrentSeparators(saved);
}

TEST(AppendUtf8, EncodesEachLength) {
  std::string text;
  // One, two, three and four bytes in turn, each appended after what the string already holds: ten
  // bytes in all.
  for (char32_t c : {U'a', U'\u00e9', U'\u20ac', U'\U0001F600'}) AppendUtf8(text, c);
  EXPECT_EQ(text, "a\u00e9\u20ac\U0001F600");
}

}  // namespace
}  // namespace monvirta
