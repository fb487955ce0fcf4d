#include "platform/autostart.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/registry.h"
#include "tests/platform/registry_sandbox.h"

namespace monvirta {
namespace {

using testing::ReadRawValueNarrow;

constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

class AutostartTest : public ::testing::Test {
 protected:
  // The entry's data as a narrow string, or "missing".
  static std::string EntryIn(HKEY root) {
    const auto value = ReadRawValueNarrow(root, kRunKey, ExecutablePath().c_str());
    if (!value) return "missing";
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_SZ));
    return std::string(value->bytes.begin(), value->bytes.end());
  }
  static std::string Quoted() { return '"' + ExecutablePath() + '"' + '\0'; }

  testing::RegistrySandbox sandbox_;
};

TEST_F(AutostartTest, ExecutablePathIsThisProgramsFullPath) {
  const std::string path = ExecutablePath();
  EXPECT_EQ(path.substr(1, 2), ":\\");
  EXPECT_NE(path.find("\\platform_win32_tests.exe"), std::string::npos);
}

TEST_F(AutostartTest, EntryIsAddedShownAndRemovedMachineWide) {
  EXPECT_FALSE(AutostartEnabled());
  SetAutostart(true);
  EXPECT_EQ(EntryIn(HKEY_LOCAL_MACHINE), Quoted());
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), "missing");
  EXPECT_TRUE(AutostartEnabled());
  SetAutostart(true);
  EXPECT_EQ(EntryIn(HKEY_LOCAL_MACHINE), Quoted());
  SetAutostart(false);
  EXPECT_EQ(EntryIn(HKEY_LOCAL_MACHINE), "missing");
  EXPECT_FALSE(AutostartEnabled());
  // Removing what is not there is no error.
  SetAutostart(false);
  EXPECT_FALSE(AutostartEnabled());
}

TEST_F(AutostartTest, OtherProgramsEntriesAreLeftAlone) {
  Registry machine(RegistryRoot::LocalMachine);
  ASSERT_TRUE(machine.OpenKey(kRunKey, /*create=*/true));
  machine.WriteString("C:\\other.exe", "\"C:\\other.exe\"");
  EXPECT_FALSE(AutostartEnabled());
  SetAutostart(true);
  SetAutostart(false);
  EXPECT_TRUE(machine.ValueExists("C:\\other.exe"));
}

TEST_F(AutostartTest, UsersOwnEntryWhenTheMachineKeyCannotBeWritten) {
  sandbox_.RefuseKeys(HKEY_LOCAL_MACHINE);
  SetAutostart(true);
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), Quoted());
  EXPECT_TRUE(AutostartEnabled());
  SetAutostart(false);
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), "missing");
  EXPECT_FALSE(AutostartEnabled());
}

TEST_F(AutostartTest, UsersEntryAloneIsShownAndRemovedFromBoth) {
  Registry user(RegistryRoot::CurrentUser);
  ASSERT_TRUE(user.OpenKey(kRunKey, /*create=*/true));
  user.WriteString(ExecutablePath(), '"' + ExecutablePath() + '"');
  EXPECT_TRUE(AutostartEnabled());

  // Turning it on where the machine key can be written leaves one entry, not two.
  SetAutostart(true);
  EXPECT_EQ(EntryIn(HKEY_LOCAL_MACHINE), Quoted());
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), "missing");

  user.WriteString(ExecutablePath(), '"' + ExecutablePath() + '"');
  SetAutostart(false);
  EXPECT_EQ(EntryIn(HKEY_LOCAL_MACHINE), "missing");
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), "missing");
}

TEST_F(AutostartTest, FailureToAddIsAnError) {
  sandbox_.RefuseKeys(HKEY_LOCAL_MACHINE);
  sandbox_.RefuseKeys(HKEY_CURRENT_USER);
  try {
    SetAutostart(true);
    FAIL() << "no error";
  } catch (const RegistryError& error) {
    EXPECT_EQ(error.what(), "Failed to set data for '" + ExecutablePath() + "'");
  }
  EXPECT_FALSE(AutostartEnabled());
}

}  // namespace
}  // namespace monvirta
