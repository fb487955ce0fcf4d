/*
 * Checks the Windows form of SettingsKey against the real registry API, with a sandbox standing in
 * for both roots. Values are planted or inspected raw, past the accessor, so a fault in its
 * reading cannot hide one in its writing. One accessor holds at most one open key, which opening
 * again replaces and CloseKey or destruction releases. Failed reads and writes throw
 * SettingsKeyError with the value's name in the message, while opens and deletes report false. The
 * last test watches handle numbers to see that keys are closed.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/settings_key.h"
#include "tests/platform/registry_sandbox.h"

namespace monvirta {
namespace {

using testing::ReadRawValue;
using testing::ReadRawValueNarrow;
using testing::WriteRawValue;

constexpr char kPath[] = "Software\\Tests\\Values";
constexpr wchar_t kWidePath[] = L"Software\\Tests\\Values";

// `testing` alone means monvirta::testing inside this namespace, so GoogleTest's base class needs
// the leading `::`. Each test gets its own empty sandbox.
class RegistryTest : public ::testing::Test {
 protected:
  testing::RegistrySandbox sandbox_;
};

// Gives the message of a SettingsKeyError as text, or "no error" when the action completes, so a
// missing throw fails the comparison too. Other exceptions pass through.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const SettingsKeyError& error) {
    return error.what();
  }
  return "no error";
}

struct ReadCase {
  const char* description;
  DWORD type;
  std::vector<uint8_t> bytes;
  std::string expected_error;  // empty: reads 0x80000001
};

TEST_F(RegistryTest, OnlyAFourByteDwordReadsAsAnInteger) {
  // 0x80000001 with its low byte first; read as a signed integer it is -2147483647.
  const std::vector<uint8_t> four{0x01, 0x00, 0x00, 0x80};
  // More than four bytes fails to read whatever the type: "123" takes 8 as wide text. Up to four
  // bytes of another type is a type error: "1" takes exactly 4 with its NUL. A REG_DWORD of two
  // bytes has the right type but still fails to read.
  const std::vector<ReadCase> cases = {
      {"dword", REG_DWORD, four, ""},
      {"qword", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, "Failed to get data for 'v'"},
      {"8-byte dword", REG_DWORD, {1, 0, 0, 0, 0, 0, 0, 0}, "Failed to get data for 'v'"},
      {"binary of 8", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8}, "Failed to get data for 'v'"},
      {"binary of 4", REG_BINARY, four, "Invalid data type for 'v'"},
      {"binary of 2", REG_BINARY, {1, 2}, "Invalid data type for 'v'"},
      {"text \"1\"", REG_SZ, {'1', 0, 0, 0}, "Invalid data type for 'v'"},
      {"empty text", REG_SZ, {0, 0}, "Invalid data type for 'v'"},
      {"long text", REG_SZ, {'1', 0, '2', 0, '3', 0, 0, 0}, "Failed to get data for 'v'"},
      {"big-endian dword", REG_DWORD_BIG_ENDIAN, four, "Invalid data type for 'v'"},
      {"2-byte dword", REG_DWORD, {1, 0}, "Failed to get data for 'v'"},
  };
  for (const ReadCase& read : cases) {
    SCOPED_TRACE(read.description);
    // Overwrites the one value "v" each round, and makes the key that the open below expects to
    // find.
    WriteRawValue(HKEY_CURRENT_USER, kWidePath, L"v", read.type, read.bytes.data(),
                  static_cast<DWORD>(read.bytes.size()));
    SettingsKey registry;
    ASSERT_TRUE(registry.OpenKey(kPath, /*create=*/false));
    if (read.expected_error.empty()) {
      EXPECT_EQ(registry.ReadInteger("v"), static_cast<int32_t>(0x80000001));
    } else {
      EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("v"); }), read.expected_error);
    }
  }
}

TEST_F(RegistryTest, MissingValueOrNoOpenKeyFailsToGetData) {
  SettingsKey registry;
  // No key has been opened yet. The four reads in this test cover no key, a failed open, an open
  // key without the value, and a closed key, and all give the same message.
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Posicion X"); }),
            "Failed to get data for 'Posicion X'");
  EXPECT_FALSE(registry.OpenKey(kPath, /*create=*/false));
  EXPECT_FALSE(testing::KeyExists(HKEY_CURRENT_USER, kWidePath)) << "an open created the key";
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Posicion X"); }),
            "Failed to get data for 'Posicion X'");
  ASSERT_TRUE(registry.OpenKey(kPath, /*create=*/true));
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Posicion X"); }),
            "Failed to get data for 'Posicion X'");
  // After closing, the accessor has to act as if it had never been opened, not use the old handle.
  registry.CloseKey();
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Posicion X"); }),
            "Failed to get data for 'Posicion X'");
}

TEST_F(RegistryTest, WritesStoreDwordsAndTextsWithTheirNul) {
  SettingsKey registry;
  // Creating makes the parents too; a leading backslash means the root.
  ASSERT_TRUE(registry.OpenKey(std::string("\\") + kPath, /*create=*/true));
  registry.WriteInteger("x", -20);
  registry.WriteString("text", "1.664");
  registry.WriteString("empty", "");
  registry.WriteString("euro", "10 €");

  const auto x = ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"x");
  ASSERT_TRUE(x);
  EXPECT_EQ(x->type, static_cast<DWORD>(REG_DWORD));
  // -20 is 0xFFFFFFEC in two's complement, stored low byte first.
  EXPECT_EQ(x->bytes, (std::vector<uint8_t>{0xEC, 0xFF, 0xFF, 0xFF}));

  // The narrow view is what a program built for code pages sees: one NUL byte counted.
  const auto text = ReadRawValueNarrow(HKEY_CURRENT_USER, kPath, "text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(text->bytes, (std::vector<uint8_t>{'1', '.', '6', '6', '4', 0}));
  const auto wide_text = ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"text");
  ASSERT_TRUE(wide_text);
  // Six wide characters with the NUL, two bytes each.
  EXPECT_EQ(wide_text->bytes.size(), 12u);

  const auto empty = ReadRawValueNarrow(HKEY_CURRENT_USER, kPath, "empty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->type, static_cast<DWORD>(REG_SZ));
  // The terminator alone: an empty text still has one byte in the narrow view.
  EXPECT_EQ(empty->bytes, std::vector<uint8_t>{0});

  const auto euro = ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"euro");
  ASSERT_TRUE(euro);
  // The euro sign is U+20AC, so its two bytes are AC 20, followed by the wide NUL.
  EXPECT_EQ(euro->bytes, (std::vector<uint8_t>{'1', 0, '0', 0, ' ', 0, 0xAC, 0x20, 0, 0}));

  EXPECT_EQ(registry.ReadInteger("x"), -20);
}

TEST_F(RegistryTest, RefusedWritesFailToSetData) {
  SettingsKey registry;
  // Without an open key a write throws and does not open or make one by itself.
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("Posicion Y", 1); }),
            "Failed to set data for 'Posicion Y'");
  EXPECT_EQ(ErrorOf([&] { registry.WriteString("Valor Euros", "1"); }),
            "Failed to set data for 'Valor Euros'");

  // A key deleted through another handle refuses every write to it.
  ASSERT_TRUE(registry.OpenKey(kPath, /*create=*/true));
  // Goes through the root, past the accessor, whose handle stays open while its key disappears.
  ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, kWidePath), ERROR_SUCCESS);
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("Posicion Y", 1); }),
            "Failed to set data for 'Posicion Y'");
  EXPECT_EQ(ErrorOf([&] { registry.WriteString("Valor Ptas", "1"); }),
            "Failed to set data for 'Valor Ptas'");

  // Text that is not UTF-8 is refused rather than stored altered.
  ASSERT_TRUE(registry.OpenKey(kPath, /*create=*/true));
  EXPECT_EQ(ErrorOf([&] { registry.WriteString("Valor Ptas", "\xFF\xFE"); }),
            "Failed to set data for 'Valor Ptas'");
  // The refused write must leave no value behind, not even an empty one.
  EXPECT_FALSE(registry.ValueExists("Valor Ptas"));

  // A key opened for reading reads but takes no writes.
  registry.WriteInteger("x", 7);
  // Replaces the writable key that the same accessor held, so the write and the delete below are
  // refused.
  ASSERT_TRUE(registry.OpenKeyReadOnly(kPath));
  EXPECT_EQ(registry.ReadInteger("x"), 7);
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("x", 8); }), "Failed to set data for 'x'");
  EXPECT_FALSE(registry.DeleteValue("x"));
  EXPECT_EQ(registry.ReadInteger("x"), 7);
}

TEST_F(RegistryTest, DeleteValueReportsWhetherItRemovedOne) {
  SettingsKey registry;
  // With no key open a delete reports false, where a read or a write would throw.
  EXPECT_FALSE(registry.DeleteValue("v"));
  ASSERT_TRUE(registry.OpenKey(kPath, /*create=*/true));
  registry.WriteString("v", "a");
  EXPECT_TRUE(registry.ValueExists("v"));
  EXPECT_TRUE(registry.DeleteValue("v"));
  EXPECT_FALSE(registry.ValueExists("v"));
  EXPECT_FALSE(registry.DeleteValue("v"));
  // Looks past the accessor to confirm that the value is gone from the registry itself.
  EXPECT_FALSE(ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"v"));
}

TEST_F(RegistryTest, MachineRootIsSeparateFromTheUsers) {
  // Uses the same path as the user's key, so only the root tells the two apart.
  SettingsKey machine(SettingsRoot::LocalMachine);
  ASSERT_TRUE(machine.OpenKey(kPath, /*create=*/true));
  machine.WriteInteger("v", 5);
  EXPECT_TRUE(ReadRawValue(HKEY_LOCAL_MACHINE, kWidePath, L"v"));
  EXPECT_FALSE(ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"v"));
}

// The system hands out the lowest free handle, so while the accessor holds its key the next
// key opened gets another handle, and once the key is closed it gets the same one again.
HKEY HandleOfNextKey() {
  // The key at kWidePath has to exist, or the open fails and there is no handle to compare.
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, kWidePath, 0, KEY_READ, &key);
  RegCloseKey(key);
  // Already closed: a number to compare, not a key to use.
  return key;
}

TEST_F(RegistryTest, EveryKeyIsClosedOnEveryPath) {
  // Makes the key for the probes and plants a text of 4 bytes, which the "failed read" path below
  // trips over as a type error.
  WriteRawValue(HKEY_CURRENT_USER, kWidePath, L"text", REG_SZ, L"1", 4);
  // Ways in which a handle could be lost. A second open must close the first key, a throw must not
  // skip the close, and a move must hand the key to `other`, which closes it when the lambda ends.
  const std::vector<std::pair<const char*, std::function<void(SettingsKey&)>>> paths = {
      {"opened once", [](SettingsKey&) {}},
      {"opened twice", [](SettingsKey& registry) { registry.OpenKey(kPath, false); }},
      {"failed read",
       [](SettingsKey& registry) { ErrorOf([&] { registry.ReadInteger("text"); }); }},
      {"failed write",
       [](SettingsKey& registry) { ErrorOf([&] { registry.WriteString("t", "\xFF"); }); }},
      {"moved", [](SettingsKey& registry) { SettingsKey other = std::move(registry); }},
  };
  // Taken while no accessor holds a key, so this is the handle that must come free again after
  // each path.
  const HKEY free_handle = HandleOfNextKey();
  for (const auto& [description, use] : paths) {
    SCOPED_TRACE(description);
    {
      SettingsKey registry;
      ASSERT_TRUE(registry.OpenKey(kPath, /*create=*/false));
      // Shows that the probe works: an accessor with an open key occupies the handle, so the next
      // key must get another one.
      ASSERT_NE(HandleOfNextKey(), free_handle);
      use(registry);
    }
    // The accessor has been destroyed by now. A key still open would hold on to the handle and
    // shift this number.
    EXPECT_EQ(HandleOfNextKey(), free_handle);
  }
}

}  // namespace
}  // namespace monvirta
