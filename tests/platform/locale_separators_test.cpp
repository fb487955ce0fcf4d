#include "platform/locale_separators.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#include <optional>
#include <string>
#endif

namespace monvirta {
namespace {

#ifdef _WIN32

// The separators follow the thread locale.
TEST(ReadLocaleSeparators, FollowsTheThreadLocale) {
  const LCID saved = GetThreadLocale();
  ASSERT_TRUE(SetThreadLocale(MAKELCID(MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MODERN),
                                       SORT_DEFAULT)));
  EXPECT_EQ(ReadLocaleSeparators(), (Separators{U',', U'.'}));
  ASSERT_TRUE(
      SetThreadLocale(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)));
  EXPECT_EQ(ReadLocaleSeparators(), (Separators{U'.', U','}));
  SetThreadLocale(saved);
}

#else

// Sets one environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(ReadLocaleSeparators, FollowsTheUsersNumericLocale) {
  {
    ScopedEnv all("LC_ALL", "es_ES.UTF-8");
    EXPECT_EQ(ReadLocaleSeparators(), (Separators{U',', U'.'}));
  }
  {
    // The C locale has no thousands separator: the fallback applies.
    ScopedEnv all("LC_ALL", "C");
    EXPECT_EQ(ReadLocaleSeparators(), (Separators{U'.', U','}));
  }
  {
    // A locale that does not exist falls back too, instead of failing.
    ScopedEnv all("LC_ALL", "xx_NOWHERE.UTF-8");
    EXPECT_EQ(ReadLocaleSeparators(), (Separators{U'.', U','}));
  }
}

#endif

}  // namespace
}  // namespace monvirta
