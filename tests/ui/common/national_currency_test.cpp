#include "ui/common/national_currency.h"

#include <gtest/gtest.h>

#include <string_view>

namespace monvirta {
namespace {

// The address wins over the last visit, so that a link opens its currency; a code that is
// not a national currency's (the euro, a typing slip, nothing) falls through to the next.
TEST(NationalCurrency, CurrencyToOpen) {
  struct Case {
    std::string_view address;
    std::string_view remembered;
    std::string_view opened;
  };
  for (const Case& c : {
           Case{"DEM", "ITL", "DEM"},
           Case{"dem", "", "DEM"},
           Case{"", "itl", "ITL"},
           Case{"XYZ", "ITL", "ITL"},
           Case{"EUR", "ITL", "ITL"},
           Case{"EUR", "EUR", "ESP"},
           Case{"DEM ", "", "ESP"},
           Case{"", "", "ESP"},
           Case{"ES", "P", "ESP"},
       }) {
    EXPECT_EQ(CurrencyToOpen(c.address, c.remembered).code, c.opened)
        << "address '" << c.address << "', remembered '" << c.remembered << "'";
  }
}

TEST(NationalCurrency, ChosenByCodeInAnyCaseElseThePeseta) {
  EXPECT_EQ(NationalCurrency("lvl").code, "LVL");
  EXPECT_EQ(NationalCurrency("Grd").code, "GRD");
  for (const std::string_view other : {"EUR", "", "USD", "ESPP"}) {
    EXPECT_EQ(NationalCurrency(other).code, "ESP") << other;
  }
}

}  // namespace
}  // namespace monvirta
