/*
 * Checks the settings store against the registry, with raw reads and writes on one side and the
 * store on the other, so that neither direction is tested only against itself. A sandbox belongs
 * to each test, and the tests fill or inspect one key below the current user. Positions read back
 * are also passed to the check that decides whether a window may be placed there. The last test
 * compares handle values to show that reading, writing and failing all close the keys they open.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/settings_store.h"
#include "tests/platform/registry_sandbox.h"
#include "ui/common/window_position.h"

namespace monvirta {
namespace {

using testing::ReadRawValue;
using testing::ReadRawValueNarrow;
using testing::WriteRawValue;

constexpr wchar_t kKey[] = L"Software\\Trevalk\\Monvirta";

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Stores the four bytes of the signed number as they are, so -50 becomes the DWORD 0xFFFFFFCE.
  static void WriteDword(const wchar_t* name, int32_t value) {
    WriteRawValue(HKEY_CURRENT_USER, kKey, name, REG_DWORD, &value, sizeof value);
  }
  // A new store for each call, so what it returns comes from the registry and not from an object
  // that did the writing.
  static PositionAndAmounts Read() { return SettingsStore().Read(); }
  // Takes the values and not an action, so the write under test is made here. Exceptions other
  // than SettingsError pass through and fail the test.
  static std::string ErrorOf(const PositionAndAmounts& values) {
    try {
      SettingsStore().Write(values);
    } catch (const SettingsError& error) {
      return error.what();
    }
    return "no error";
  }
  // Names come back in the order of this list, whatever order they were written in, so the result
  // shows which values exist and not when they were stored.
  static std::vector<std::wstring> StoredNames() {
    std::vector<std::wstring> names;
    for (const wchar_t* name : {L"Posicion Y", L"Posicion X", L"Valor Euros", L"Valor Ptas"}) {
      if (ReadRawValue(HKEY_CURRENT_USER, kKey, name)) names.push_back(name);
    }
    return names;
  }

  // GoogleTest builds a new fixture for each test, so the sandbox is in place before the body runs
  // and is gone before the next one starts.
  testing::RegistrySandbox sandbox_;
};

TEST_F(SettingsStoreTest, FirstRunReadsNothingAndCreatesNoKey) {
  const PositionAndAmounts stored = Read();
  EXPECT_FALSE(stored.x);
  EXPECT_FALSE(stored.y);
  EXPECT_EQ(stored.euro_text, "");
  EXPECT_FALSE(testing::KeyExists(HKEY_CURRENT_USER, kKey));
}

TEST_F(SettingsStoreTest, ClosingCreatesTheKeyWithAllFourValues) {
  SettingsStore().Write({.x = -40, .y = 300, .euro_text = "10", .peseta_text = "1.664"});
  const auto y = ReadRawValue(HKEY_CURRENT_USER, kKey, L"Posicion Y");
  // Stops the test here if the value is absent, since the lines after it dereference the optional.
  ASSERT_TRUE(y);
  EXPECT_EQ(y->type, static_cast<DWORD>(REG_DWORD));
  // 300 is 0x012C, stored with the low byte first.
  EXPECT_EQ(y->bytes, (std::vector<uint8_t>{0x2C, 0x01, 0, 0}));
  const auto x = ReadRawValue(HKEY_CURRENT_USER, kKey, L"Posicion X");
  ASSERT_TRUE(x);
  // -40 in two's complement is 0xFFFFFFD8, again low byte first.
  EXPECT_EQ(x->bytes, (std::vector<uint8_t>{0xD8, 0xFF, 0xFF, 0xFF}));
  const auto euros =
      ReadRawValueNarrow(HKEY_CURRENT_USER, "Software\\Trevalk\\Monvirta", "Valor Euros");
  ASSERT_TRUE(euros);
  // The terminating zero is part of the stored data: two characters make three bytes.
  EXPECT_EQ(euros->bytes, (std::vector<uint8_t>{'1', '0', 0}));
  const auto ptas =
      ReadRawValueNarrow(HKEY_CURRENT_USER, "Software\\Trevalk\\Monvirta", "Valor Ptas");
  ASSERT_TRUE(ptas);
  EXPECT_EQ(ptas->bytes, (std::vector<uint8_t>{'1', '.', '6', '6', '4', 0}));

  const PositionAndAmounts stored = Read();
  EXPECT_EQ(stored.x, -40);
  EXPECT_EQ(stored.y, 300);
  EXPECT_EQ(stored.euro_text, "10");
  EXPECT_EQ(stored.peseta_text, "1.664");
}

TEST_F(SettingsStoreTest, StoringTheValuesAloneKeepsTheStoredPosition) {
  SettingsStore().Write({.x = -15, .y = 300});
  SettingsStore().Write({.euro_text = "10", .peseta_text = "1.664"});
  const PositionAndAmounts stored = Read();
  EXPECT_EQ(stored.x, -15);
  EXPECT_EQ(stored.y, 300);
  EXPECT_EQ(stored.euro_text, "10");
}

// Together with the next test this pins the order of the writes: Y, X, euros, pesetas.
TEST_F(SettingsStoreTest, WithTheKeyRefusedTheFirstWriteFailsAndItIsTheTopEdge) {
  // From here on the store cannot get its key, so the first value it tries to write is the one
  // named in the error.
  sandbox_.RefuseKeys(HKEY_CURRENT_USER);
  EXPECT_EQ(ErrorOf({.x = 1, .y = 2, .euro_text = "10", .peseta_text = "1.664"}),
            "Failed to set data for 'Posicion Y'");
  EXPECT_EQ(ErrorOf({.euro_text = "10", .peseta_text = "1.664"}),
            "Failed to set data for 'Valor Euros'");
}

TEST_F(SettingsStoreTest, AFailedThirdWriteLeavesTheEdgesWrittenAndThePesetasNot) {
  // A text that is not UTF-8 cannot be stored.
  EXPECT_EQ(ErrorOf({.x = 1, .y = 2, .euro_text = "\xFF", .peseta_text = "1.664"}),
            "Failed to set data for 'Valor Euros'");
  // Values are written one at a time and nothing is rolled back, so the two edges remain after the
  // euros fail and the pesetas are never reached.
  EXPECT_EQ(StoredNames(), (std::vector<std::wstring>{L"Posicion Y", L"Posicion X"}));
}

struct StoredCase {
  const char* description;
  // Run inside the loop and not while the table is built, because each case must start from a
  // deleted key.
  std::function<void()> store;
  bool applied;
};

// The list travels as an LPARAM and is cast back here. Returning TRUE keeps the enumeration going
// to the next monitor.
BOOL CALLBACK AddMonitor(HMONITOR, HDC, RECT* area, LPARAM list) {
  reinterpret_cast<std::vector<Rect>*>(list)->push_back(
      {area->left, area->top, area->right, area->bottom});
  return TRUE;
}

TEST_F(SettingsStoreTest, StoredPositionIsAppliedOnlyWhenUsable) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  std::vector<Rect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  // Without a monitor no case could tell a usable position from an unusable one.
  ASSERT_FALSE(monitors.empty());

  // The edge cases use the screen size itself: with a width of 1920, an x of 1920 is the first
  // column outside and must be refused. A negative x can still be usable, as -50 shows, because
  // part of the window remains in view.
  const std::vector<StoredCase> cases = {
      {"inside", [] { WriteDword(L"Posicion X", 100), WriteDword(L"Posicion Y", 80); }, true},
      {"partly left of the screen",
       [] { WriteDword(L"Posicion X", -50), WriteDword(L"Posicion Y", 80); }, true},
      {"x unset", [] { WriteDword(L"Posicion X", 35000), WriteDword(L"Posicion Y", 80); }, false},
      {"y unset", [] { WriteDword(L"Posicion X", 100), WriteDword(L"Posicion Y", 35000); }, false},
      {"at the right edge",
       [&] { WriteDword(L"Posicion X", width), WriteDword(L"Posicion Y", 80); }, false},
      {"at the bottom edge",
       [&] { WriteDword(L"Posicion X", 100), WriteDword(L"Posicion Y", height); }, false},
      {"far above every monitor",
       [] { WriteDword(L"Posicion X", 100), WriteDword(L"Posicion Y", -5000); }, false},
      {"y missing", [] { WriteDword(L"Posicion X", 100); }, false},
      {"x as text",
       [] {
         // One wide character and its terminator take 4 bytes, the size of a DWORD, so only the
         // type can reveal that this is no number.
         WriteRawValue(HKEY_CURRENT_USER, kKey, L"Posicion X", REG_SZ, L"1", 4);
         WriteDword(L"Posicion Y", 80);
       },
       false},
      {"x as binary",
       [] {
         const int32_t x = 100;
         // The bytes are those of a valid 100; the value must be refused for its type alone.
         WriteRawValue(HKEY_CURRENT_USER, kKey, L"Posicion X", REG_BINARY, &x, 4);
         WriteDword(L"Posicion Y", 80);
       },
       false},
  };
  for (const StoredCase& stored_case : cases) {
    SCOPED_TRACE(stored_case.description);
    // Removes what the previous case stored. Otherwise "y missing" would find the Y of the case
    // before it.
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    stored_case.store();
    const PositionAndAmounts stored = Read();
    EXPECT_EQ(StoredPositionUsable(stored.x, stored.y, width, height, 125, 60, monitors),
              stored_case.applied);
  }
}

TEST_F(SettingsStoreTest, BadYKeepsTheXThatWasRead) {
  WriteDword(L"Posicion X", 100);
  // Again 4 bytes of text, so the size matches a number and the type does not.
  WriteRawValue(HKEY_CURRENT_USER, kKey, L"Posicion Y", REG_SZ, L"1", 4);
  const PositionAndAmounts stored = Read();
  EXPECT_EQ(stored.x, 100);
  EXPECT_FALSE(stored.y);
}

// The system hands out the lowest free handle: once every key the store opened is closed,
// the next key opened gets the same handle as before.
HKEY HandleOfNextKey() {
  // The returned handle is already closed and serves only for comparison. The key has to exist for
  // the open to succeed, which the test ensures by storing a value first.
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key);
  RegCloseKey(key);
  return key;
}

TEST_F(SettingsStoreTest, EveryKeyIsClosedOnEveryPath) {
  WriteDword(L"Posicion X", 1);
  // Taken before any path runs. A key left open would occupy this handle, and the next open would
  // get a different one.
  const HKEY free_handle = HandleOfNextKey();
  const std::vector<std::pair<const char*, std::function<void()>>> paths = {
      {"read", [] { Read(); }},
      {"written", [] { ErrorOf({.x = 1, .y = 2}); }},
      {"failed write", [] { ErrorOf({.euro_text = "\xFF"}); }},
  };
  for (const auto& [description, use] : paths) {
    SCOPED_TRACE(description);
    use();
    EXPECT_EQ(HandleOfNextKey(), free_handle);
  }
}

}  // namespace
}  // namespace monvirta
