/*
 * Switches the thread to Spanish, then US English, and checks that the separators swap places:
 * comma then dot, dot then comma.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/locale_separators.h"

namespace monvirta {
namespace {

// The separators follow the thread locale.
TEST(ReadLocaleSeparators, FollowsTheThreadLocale) {
  // Kept so that the last line can give the thread its locale back.
  const LCID saved = GetThreadLocale();
  ASSERT_TRUE(
      SetThreadLocale(MAKELCID(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN), SORT_DEFAULT)));
  EXPECT_EQ(ReadLocaleSeparators(), (Separators{U',', U'.'}));
  ASSERT_TRUE(
      SetThreadLocale(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)));
  EXPECT_EQ(ReadLocaleSeparators(), (Separators{U'.', U','}));
  SetThreadLocale(saved);
}

}  // namespace
}  // namespace monvirta
