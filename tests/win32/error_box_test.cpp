/*
 * Checks, through a table of messages, when ErrorBoxText adds a full stop to the text it shows.
 */
#include "ui/win32/error_box.h"

#include <gtest/gtest.h>

namespace monvirta::win32 {
namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
  struct Case {
    const char* message;
    const wchar_t* shown;
  };
  // The quote and ")" sort before "." in ASCII, digits and letters after it.
  for (const Case& c :
       {Case{"Fallo", L"Fallo."}, Case{"Fallo.", L"Fallo."}, Case{"Valor 'x'", L"Valor 'x'"},
        Case{"(1)", L"(1)"}, Case{"Clave 3", L"Clave 3."}, Case{"Año", L"Año."}, Case{"", L""}}) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message), c.shown);
  }
}

}  // namespace
}  // namespace monvirta::win32
