#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/locale_separators.h"

namespace monvirta {
namespace {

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

}  // namespace
}  // namespace monvirta
