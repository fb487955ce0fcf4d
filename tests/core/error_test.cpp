/*
 * Checks how Error keeps its text: cut to at most 511 bytes, with no UTF-8 character split, and
 * still readable through a copy once the original is gone. Copying must also never throw, which is
 * settled at compile time.
 */
#include "core/error.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace monvirta {
namespace {

static_assert(std::is_nothrow_copy_constructible_v<Error>);
static_assert(std::is_nothrow_copy_assignable_v<Error>);

std::string Repeated(char c, std::size_t count) {
  return std::string(count, c);
}

TEST(ErrorTest, KeepsTheMessageOrCutsItAtACharacterBoundary) {
  const std::string euro = "\xe2\x82\xac";          // 3 bytes
  const std::string emoji = "\xf0\x9f\x98\x80";     // 4 bytes
  const std::size_t max = Error::kMaxMessageBytes;  // 511
  struct Case {
    std::string message;
    std::string kept;
  };
  // With max at 511, 509 letters plus the 3-byte euro make 512 bytes. A plain cut would leave two
  // bytes of the euro, so the whole character goes and 509 bytes remain.
  const Case cases[] = {
      {"", ""},
      {"Failed to set data for 'X'", "Failed to set data for 'X'"},
      {Repeated('a', max), Repeated('a', max)},
      {Repeated('a', max + 1), Repeated('a', max)},
      {Repeated('a', max - 3) + euro + "b", Repeated('a', max - 3) + euro},
      // The character ends right after the cut, in the middle, or starts at its last byte.
      {Repeated('a', max - 2) + euro, Repeated('a', max - 2)},
      {Repeated('a', max - 1) + euro, Repeated('a', max - 1)},
      {Repeated('a', max) + euro, Repeated('a', max)},
      {Repeated('a', max - 2) + emoji + "b", Repeated('a', max - 2)},
      {Repeated('a', max - 4) + emoji + "b", Repeated('a', max - 4) + emoji},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.size());
    EXPECT_EQ(std::string(Error(c.message).what()), c.kept);
  }
}

TEST(ErrorTest, ACopyOutlivesTheOriginalAndItsText) {
  std::string text = "El formato tiene más de 224 caracteres";
  auto original = std::make_unique<Error>(text);
  const Error copy = *original;
  original.reset();
  // Same length, so the old characters are overwritten: an Error that only pointed into text would
  // now read x's.
  text.assign(text.size(), 'x');
  EXPECT_STREQ(copy.what(), "El formato tiene más de 224 caracteres");
}

}  // namespace
}  // namespace monvirta
