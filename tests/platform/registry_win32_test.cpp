/*
 * Checks the registry functions against the real registry API, inside a sandbox that stands in for
 * both roots. Tests plant raw values and read them through the functions, or write through the
 * functions and inspect the stored type and bytes. Failure shows as an empty key, an empty
 * optional or false, so the checks are on return values, not exceptions. The key has to be opened
 * with the access that a step needs, since reading, full and creating access behave differently.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/registry.h"
#include "tests/platform/registry_sandbox.h"

namespace monvirta::win32 {
namespace {

using monvirta::testing::ReadRawValue;
using monvirta::testing::ReadRawValueNarrow;
using monvirta::testing::WriteRawValue;

constexpr char kPath[] = "Software\\Tests\\Values";
constexpr wchar_t kWidePath[] = L"Software\\Tests\\Values";

// The fixture is built anew for each test, so every test starts with empty roots and leaves none
// of its keys behind. The leading `::` picks GoogleTest's namespace; plain `testing` would find
// monvirta::testing here.
class RegistryTest : public ::testing::Test {
 protected:
  static ScopedRegistryKey Open(RegistryAccess access) {
    return OpenRegistryKey(HKEY_CURRENT_USER, kPath, access);
  }

  monvirta::testing::RegistrySandbox sandbox_;
};

struct ReadCase {
  const char* description;
  DWORD type;
  std::vector<uint8_t> bytes;
  bool reads;  // as 0x80000001
};

TEST_F(RegistryTest, OnlyAFourByteDwordReadsAsAnInteger) {
  // 0x80000001 with its low byte first. The top bit is set, so the expected signed result is
  // -2147483647, which also shows that the sign survives.
  const std::vector<uint8_t> four{0x01, 0x00, 0x00, 0x80};
  const std::vector<ReadCase> cases = {
      {"dword", REG_DWORD, four, true},
      {"qword", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, false},
      {"8-byte dword", REG_DWORD, {1, 0, 0, 0, 0, 0, 0, 0}, false},
      {"binary of 8", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8}, false},
      {"binary of 4", REG_BINARY, four, false},
      {"binary of 2", REG_BINARY, {1, 2}, false},
      {"text \"1\"", REG_SZ, {'1', 0, 0, 0}, false},
      {"empty text", REG_SZ, {0, 0}, false},
      {"long text", REG_SZ, {'1', 0, '2', 0, '3', 0, 0, 0}, false},
      {"big-endian dword", REG_DWORD_BIG_ENDIAN, four, false},
      {"2-byte dword", REG_DWORD, {1, 0}, false},
  };
  // Type and size must both match: four bytes of REG_BINARY fail on the type, eight bytes of
  // REG_DWORD on the size.
  for (const ReadCase& read : cases) {
    SCOPED_TRACE(read.description);
    // Each round replaces the type and bytes of the same value "v". It also makes the key, which
    // the read-only open below would not do.
    WriteRawValue(HKEY_CURRENT_USER, kWidePath, L"v", read.type, read.bytes.data(),
                  static_cast<DWORD>(read.bytes.size()));
    const ScopedRegistryKey key = Open(RegistryAccess::Read);
    ASSERT_TRUE(key);
    EXPECT_EQ(ReadRegistryDword(key.get(), "v"),
              read.reads ? std::optional<int32_t>(static_cast<int32_t>(0x80000001)) : std::nullopt);
  }
  EXPECT_FALSE(ReadRegistryDword(Open(RegistryAccess::Read).get(), "missing"));
}

TEST_F(RegistryTest, OpeningFindsOrMakesTheKey) {
  EXPECT_FALSE(Open(RegistryAccess::Read));
  // Full access does not imply creation; only Create makes a missing key.
  EXPECT_FALSE(Open(RegistryAccess::Full));
  EXPECT_FALSE(monvirta::testing::KeyExists(HKEY_CURRENT_USER, kWidePath))
      << "an open created the key";
  // Creating makes the parents too; a leading backslash means the root.
  EXPECT_TRUE(
      OpenRegistryKey(HKEY_CURRENT_USER, std::string("\\") + kPath, RegistryAccess::Create));
  EXPECT_TRUE(Open(RegistryAccess::Read));
  // The byte 0xFF never occurs in UTF-8, so this path has no wide form and even Create yields no
  // key.
  EXPECT_FALSE(OpenRegistryKey(HKEY_CURRENT_USER, "Software\\\xFF", RegistryAccess::Create));
}

TEST_F(RegistryTest, WritesStoreDwordsAndTextsWithTheirNul) {
  const ScopedRegistryKey key = Open(RegistryAccess::Create);
  ASSERT_TRUE(key);
  EXPECT_TRUE(WriteRegistryDword(key.get(), "x", -20));
  EXPECT_TRUE(WriteRegistryText(key.get(), "text", "1.664"));
  EXPECT_TRUE(WriteRegistryText(key.get(), "empty", ""));
  EXPECT_TRUE(WriteRegistryText(key.get(), "euro", "10 €"));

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
  // Five characters and the NUL, two bytes each: 6 * 2 = 12.
  EXPECT_EQ(wide_text->bytes.size(), 12u);

  const auto empty = ReadRawValueNarrow(HKEY_CURRENT_USER, kPath, "empty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->type, static_cast<DWORD>(REG_SZ));
  // An empty text is stored as its terminator alone, not as a value of size zero.
  EXPECT_EQ(empty->bytes, std::vector<uint8_t>{0});

  const auto euro = ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"euro");
  ASSERT_TRUE(euro);
  // The euro sign is U+20AC, a single UTF-16 unit, so its bytes are AC 20.
  EXPECT_EQ(euro->bytes, (std::vector<uint8_t>{'1', 0, '0', 0, ' ', 0, 0xAC, 0x20, 0, 0}));

  EXPECT_EQ(ReadRegistryDword(key.get(), "x"), -20);
  EXPECT_EQ(ReadRegistryText(key.get(), "euro"), "10 €");
  EXPECT_EQ(ReadRegistryText(key.get(), "empty"), "");
  EXPECT_FALSE(ReadRegistryText(key.get(), "x")) << "a dword is no text";
}

TEST_F(RegistryTest, ATextStoredWithoutItsNulReadsWhole) {
  // Four bytes cover just the two wide characters and leave out the literal's NUL. A reader that
  // always dropped the last character would return "1".
  WriteRawValue(HKEY_CURRENT_USER, kWidePath, L"t", REG_SZ, L"12", 4);
  EXPECT_EQ(ReadRegistryText(Open(RegistryAccess::Read).get(), "t"), "12");
}

TEST_F(RegistryTest, RefusedWritesReturnFalse) {
  // A key deleted through another handle refuses every write to it.
  ScopedRegistryKey key = Open(RegistryAccess::Create);
  ASSERT_TRUE(key);
  // `key` stays open across the delete, so the writes below go to a valid handle whose key is
  // gone.
  ASSERT_EQ(RegDeleteTreeW(HKEY_CURRENT_USER, kWidePath), ERROR_SUCCESS);
  EXPECT_FALSE(WriteRegistryDword(key.get(), "Posicion Y", 1));
  EXPECT_FALSE(WriteRegistryText(key.get(), "Valor Ptas", "1"));

  // Text that is not UTF-8 is refused rather than stored altered.
  key = Open(RegistryAccess::Create);
  EXPECT_FALSE(WriteRegistryText(key.get(), "Valor Ptas", "\xFF\xFE"));
  // The refused write must not leave an empty or partial value either.
  EXPECT_FALSE(ValueExists(key.get(), "Valor Ptas"));

  // A key opened for reading reads but takes no writes.
  EXPECT_TRUE(WriteRegistryDword(key.get(), "x", 7));
  // `key` still has write access to the same key, so the refusals below come from the access of
  // this handle and not from the key itself.
  const ScopedRegistryKey reading = Open(RegistryAccess::Read);
  EXPECT_EQ(ReadRegistryDword(reading.get(), "x"), 7);
  EXPECT_FALSE(WriteRegistryDword(reading.get(), "x", 8));
  EXPECT_FALSE(DeleteRegistryValue(reading.get(), "x"));
  EXPECT_EQ(ReadRegistryDword(reading.get(), "x"), 7);
}

TEST_F(RegistryTest, DeleteValueReportsWhetherItRemovedOne) {
  const ScopedRegistryKey key = Open(RegistryAccess::Create);
  EXPECT_TRUE(WriteRegistryText(key.get(), "v", "a"));
  EXPECT_TRUE(ValueExists(key.get(), "v"));
  EXPECT_TRUE(DeleteRegistryValue(key.get(), "v"));
  EXPECT_FALSE(ValueExists(key.get(), "v"));
  // Nothing is left to remove the second time, and that counts as false.
  EXPECT_FALSE(DeleteRegistryValue(key.get(), "v"));
  EXPECT_FALSE(ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"v"));
}

TEST_F(RegistryTest, MachineRootIsSeparateFromTheUsers) {
  // The same path is used under both roots, so a mix-up of roots would make the value appear under
  // the user's.
  const ScopedRegistryKey machine =
      OpenRegistryKey(HKEY_LOCAL_MACHINE, kPath, RegistryAccess::Create);
  ASSERT_TRUE(machine);
  EXPECT_TRUE(WriteRegistryDword(machine.get(), "v", 5));
  EXPECT_TRUE(ReadRawValue(HKEY_LOCAL_MACHINE, kWidePath, L"v"));
  EXPECT_FALSE(ReadRawValue(HKEY_CURRENT_USER, kWidePath, L"v"));
}

}  // namespace
}  // namespace monvirta::win32
