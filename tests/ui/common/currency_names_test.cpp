#include "ui/common/currency_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/language/test_languages.h"

namespace monvirta {
namespace {

class CurrencyNames : public ::testing::Test {
 protected:
  void TearDown() override { SpeakLanguage(""); }
};

std::vector<const Currency*> EveryCurrency() {
  std::vector<const Currency*> currencies = {&kEuro};
  for (const Currency& currency : kLegacyCurrencies) currencies.push_back(&currency);
  return currencies;
}

// Each currency of core's table has a name of its own in every language, so that no list
// shows a bare code or two currencies alike.
TEST_F(CurrencyNames, EveryCurrencyHasItsOwnNameInEveryLanguage) {
  for (const std::string_view language : AvailableLanguages()) {
    SpeakLanguage(language);
    std::set<std::string_view> names;
    for (const Currency* currency : EveryCurrency()) {
      const std::string_view name = CatalogueCurrencyName(*currency);
      EXPECT_NE(name, currency->code) << language;
      EXPECT_FALSE(name.empty()) << language << ": " << currency->code;
      EXPECT_TRUE(names.insert(name).second) << language << ": two currencies named " << name;
    }
  }
}

// The names are written in Spanish: every other language's catalogue holds each of them,
// even where its name is spelt alike ("peseta española" in Galician).
TEST_F(CurrencyNames, EveryOtherCatalogueHoldsEachName) {
  for (const BuiltInCatalogue& built_in : BuiltInCatalogues()) {
    if (built_in.language == "es") continue;
    std::set<std::string_view> sources;
    for (const auto& entry : testing::MoEntries(built_in.mo)) sources.insert(entry.first);
    for (const CurrencyName& name : kCurrencyNames) {
      EXPECT_TRUE(sources.contains(name.name.Source()))
          << built_in.language << ": " << name.code << " " << name.name.Source();
    }
  }
}

TEST_F(CurrencyNames, NamesInEachLanguage) {
  struct Case {
    std::string_view language;
    std::string_view code;
    std::string_view name;
  };
  const Case cases[] = {
      {"es", "ESP", "peseta espa\u00f1ola"},
      {"es", "DEM", "marco alem\u00e1n"},
      {"es", "EUR", "euro"},
      {"ca", "ESP", "pesseta espanyola"},
      {"ca", "DEM", "marc alemany"},
      {"ca", "IEP", "lliura irlandesa"},
      {"gl", "ESP", "peseta espa\u00f1ola"},
      {"gl", "DEM", "marco alem\u00e1n"},
      {"gl", "SKK", "coroa eslovaca"},
      {"eu", "ESP", "pezeta espainiarra"},
      {"eu", "DEM", "marko alemana"},
      {"eu", "EUR", "euroa"},
      {"en", "ESP", "Spanish peseta"},
      {"en", "NLG", "Dutch guilder"},
      {"en", "FIM", "Finnish markka"},
  };
  for (const Case& c : cases) {
    SpeakLanguage(c.language);
    EXPECT_EQ(CatalogueCurrencyName(*FindCurrency(c.code)), c.name) << c.language << " " << c.code;
  }
}

}  // namespace
}  // namespace monvirta
