/*
 * Checks the three steps that lead from the user's locale settings to a language:
 * PreferredLanguages orders the names found in the variables, ChooseLanguage picks the first one
 * that is available, and LanguageOfTag reduces a name to its bare language code. Each test is a
 * table of inputs and wanted results, passed as plain values, so the environment of the test
 * process plays no part.
 */
#include "language/language.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace monvirta {
namespace {

TEST(LanguageOfTag, KeepsTheLanguageOfLocaleAndLanguageNames) {
  struct Case {
    std::string_view tag;
    std::string_view want;
  };
  // Territory, encoding and variant are dropped and the code comes out in lower case, so "EN-gb"
  // gives "en". The C and POSIX locales name no language and give an empty result, as an empty tag
  // does.
  const Case cases[] = {
      {"ca_ES.UTF-8@valencia", "ca"},
      {"ca-ES-valencia", "ca"},
      {"gl_ES", "gl"},
      {"eu", "eu"},
      {"EN-gb", "en"},
      {"es_ES.ISO-8859-1", "es"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfTag(c.tag), c.want) << c.tag;
}

TEST(ChooseLanguage, FirstPreferredLanguageThatIsAvailable) {
  // The order here must not matter: "es" comes first, yet {"en-GB", "es-ES"} gives "en", because
  // the user's order decides.
  const std::vector<std::string_view> available{"es", "ca", "gl", "eu", "en"};
  struct Case {
    std::vector<std::string> preferred;
    std::string_view want;
  };
  const Case cases[] = {
      {{"ca_ES.UTF-8@valencia"}, "ca"},
      {{"fr_FR.UTF-8", "de", "eu_ES"}, "eu"},
      {{"gl-ES", "en-US"}, "gl"},
      {{"en-GB", "es-ES"}, "en"},
      {{"es_ES.UTF-8", "ca"}, "es"},
      {{"pt_BR", "fr"}, ""},
      {{"C"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.preferred, available), c.want)
        << testing::PrintToString(c.preferred);
  }
}

// gettext's order: LC_ALL, then LC_MESSAGES, then LANG make the locale; LANGUAGE's list
// comes first, but only where that locale is not the C locale.
TEST(PreferredLanguages, ReadInGettextsOrder) {
  struct Case {
    LocaleVariables variables;
    std::vector<std::string> want;
  };
  // The values stand in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. Empty items in LANGUAGE are
  // skipped, so "ca::eu:" gives two names. With no locale set, LANGUAGE is ignored as it is for C
  // and POSIX, but C.UTF-8 does not count as the C locale here and leaves the list in use.
  const Case cases[] = {
      {{"", "", "", ""}, {}},
      {{"", "", "", "gl_ES.UTF-8"}, {"gl_ES.UTF-8"}},
      {{"", "", "eu_ES.UTF-8", "gl_ES.UTF-8"}, {"eu_ES.UTF-8"}},
      {{"", "en_GB.UTF-8", "eu_ES.UTF-8", "gl_ES.UTF-8"}, {"en_GB.UTF-8"}},
      {{"ca:eu", "", "", "es_ES.UTF-8"}, {"ca", "eu", "es_ES.UTF-8"}},
      {{"ca::eu:", "", "", "C.UTF-8"}, {"ca", "eu", "C.UTF-8"}},
      {{"ca", "", "", ""}, {}},
      {{"ca", "", "", "C"}, {"C"}},
      {{"ca", "POSIX", "", "es_ES.UTF-8"}, {"POSIX"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreferredLanguages(c.variables), c.want)
        << c.variables.language << " | " << c.variables.lc_all << " | " << c.variables.lc_messages
        << " | " << c.variables.lang;
  }
}

}  // namespace
}  // namespace monvirta
