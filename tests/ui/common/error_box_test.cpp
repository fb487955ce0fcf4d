/*
 * Checks the caption and text of the box built for an error message, above all when a closing
 * point is added.
 */
#include "ui/common/error_box.h"

#include <gtest/gtest.h>

namespace monvirta {
namespace {

TEST(ErrorBoxFor, PointAppendedOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // The quote (0x27) and the comma (0x2C) sort before the point (0x2E), the digit 5 (0x35) after
  // it.
  const Case cases[] = {
      {"Failed to set data for 'X'", "Failed to set data for 'X'"},
      {"Disco lleno", "Disco lleno."},
      {"Hecho.", "Hecho."},
      {"a,", "a,"},
      {"error 5", "error 5."},
      {"acci\u00f3n", "acci\u00f3n."},
      {"", ""},
  };
  for (const Case& c : cases) {
    const ErrorBox box = ErrorBoxFor(c.message);
    EXPECT_EQ(box.text, c.shown);
    EXPECT_EQ(box.caption, "Monvirta 1.8");
  }
}

}  // namespace
}  // namespace monvirta
