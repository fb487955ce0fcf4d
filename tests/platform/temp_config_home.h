// A fresh, empty $XDG_CONFIG_HOME for each test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace monvirta {

class TempConfigHome : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "monvirta-xdg.XXXXXX");
    // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
    // holds the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (previous) saved_ = previous;
    had_previous_ = previous != nullptr;
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
  }
  void TearDown() override {
    if (had_previous_) {
      setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(home_);
  }

  const std::filesystem::path& home() const { return home_; }

 private:
  std::filesystem::path home_;
  std::string saved_;
  // Tells an unset variable from an empty one, so TearDown can restore either exactly.
  bool had_previous_ = false;
};

}  // namespace monvirta
