/*
 * Checks that starting the program at log-on is switched on, switched off and reported through the
 * registry's Run keys, where its entry is named by the program's full path and holds that path in
 * quotes. The tests work in a registry sandbox: they put entries in place or close keys first,
 * then call SetAutostart, and then read the raw values as well as asking AutostartEnabled. The
 * machine-wide key is preferred, the user's own stands in when that one cannot be written, and
 * switching off covers both.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/autostart.h"
#include "platform/win32/registry.h"
#include "tests/platform/registry_sandbox.h"

namespace monvirta {
namespace {

using testing::ReadRawValueNarrow;

constexpr char kRunKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// Writes an entry as another program, or an earlier run, left it.
void WriteEntry(HKEY root, const std::string& name, const std::string& command) {
  const win32::ScopedRegistryKey key =
      win32::OpenRegistryKey(root, kRunKey, win32::RegistryAccess::Create);
  // A failed ASSERT leaves only this function, not the test that called it, and it needs a
  // function returning void.
  ASSERT_TRUE(key);
  ASSERT_TRUE(win32::WriteRegistryText(key.get(), name, command));
}

// GoogleTest builds a new fixture object, and with it a new sandbox, for each test.
class AutostartTest : public ::testing::Test {
 protected:
  // The entry's data as a narrow string, or "missing".
  static std::string EntryIn(HKEY root) {
    const auto value = ReadRawValueNarrow(root, kRunKey, ExecutablePath().c_str());
    if (!value) return "missing";
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_SZ));
    return std::string(value->bytes.begin(), value->bytes.end());
  }
  // The raw bytes of a REG_SZ value include its closing NUL, so the expected text carries one too:
  // for C:\a b\m.exe it is the path between quotes and then the NUL.
  static std::string Quoted() { return '"' + ExecutablePath() + '"' + '\0'; }

  testing::RegistrySandbox sandbox_;
};

TEST_F(AutostartTest, ExecutablePathIsThisProgramsFullPath) {
  const std::string path = ExecutablePath();
  EXPECT_EQ(path.substr(1, 2), ":\\");
  // The name of the test program is written out here, so renaming its build target means changing
  // this line as well.
  EXPECT_NE(path.find("\\platform_win32_tests.exe"), std::string::npos);
}

TEST_F(AutostartTest, EntryIsAddedShownAndRemovedMachineWide) {
  EXPECT_FALSE(AutostartEnabled());
  SetAutostart(true);
  EXPECT_EQ(EntryIn(HKEY_LOCAL_MACHINE), Quoted());
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), "missing");
  EXPECT_TRUE(AutostartEnabled());
  // Switching on twice must leave the same single entry.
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
  WriteEntry(HKEY_LOCAL_MACHINE, "C:\\other.exe", "\"C:\\other.exe\"");
  EXPECT_FALSE(AutostartEnabled());
  // The Run key is shared with other programs, so switching on and off may touch only the value
  // named by this program's own path.
  SetAutostart(true);
  SetAutostart(false);
  EXPECT_TRUE(ReadRawValueNarrow(HKEY_LOCAL_MACHINE, kRunKey, "C:\\other.exe"));
}

TEST_F(AutostartTest, UsersOwnEntryWhenTheMachineKeyCannotBeWritten) {
  sandbox_.RefuseKeys(HKEY_LOCAL_MACHINE);
  SetAutostart(true);
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), Quoted());
  EXPECT_TRUE(AutostartEnabled());
  // The machine-wide key is still refused here, and that must not keep the user's entry from being
  // removed or raise an error.
  SetAutostart(false);
  EXPECT_EQ(EntryIn(HKEY_CURRENT_USER), "missing");
  EXPECT_FALSE(AutostartEnabled());
}

// Where the entries stand before a choice, and after it.
struct Entries {
  bool machine = false;
  bool user = false;
};

// A fresh sandbox holding `entries`, with the machine-wide key read-only (as for a user
// without administrator rights) and the user's too when asked.
class EntriesCase {
 public:
  EntriesCase(Entries entries, bool machine_read_only, bool user_read_only = false) {
    for (const auto& [present, root] : {std::pair{entries.machine, HKEY_LOCAL_MACHINE},
                                        std::pair{entries.user, HKEY_CURRENT_USER}}) {
      // The entries have to be written before the keys become read-only below. No NUL is added to
      // the data here, though Now expects one in the raw bytes.
      if (present) WriteEntry(root, ExecutablePath(), '"' + ExecutablePath() + '"');
    }
    if (machine_read_only) sandbox_.MakeReadOnly(HKEY_LOCAL_MACHINE, kRunKeyWide);
    if (user_read_only) sandbox_.MakeReadOnly(HKEY_CURRENT_USER, kRunKeyWide);
  }

  // Reads both roots directly instead of asking AutostartEnabled, which could not tell which of
  // the two entries is there. An entry that is present must also hold the quoted path.
  Entries Now() const {
    const std::string quoted = '"' + ExecutablePath() + '"' + '\0';
    auto present = [&](HKEY root) {
      const auto value = ReadRawValueNarrow(root, kRunKey, ExecutablePath().c_str());
      if (!value) return false;
      EXPECT_EQ(std::string(value->bytes.begin(), value->bytes.end()), quoted);
      return true;
    };
    return {present(HKEY_LOCAL_MACHINE), present(HKEY_CURRENT_USER)};
  }

 private:
  // The same key as kRunKey, as the wide string passed to MakeReadOnly; the two have to be changed
  // together.
  static constexpr wchar_t kRunKeyWide[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  testing::RegistrySandbox sandbox_;
};

// Entries has no comparison or printing of its own, so the tests compare these texts: {true,
// false} becomes "machine yes, user no", which also reads well in a failure.
std::string Describe(Entries entries) {
  return std::string("machine ") + (entries.machine ? "yes" : "no") + ", user " +
         (entries.user ? "yes" : "no");
}

// "Abrir" with an entry in place writes nothing: a second entry would start the program
// twice at log-on. Two entries become the machine-wide one alone.
TEST(AutostartEntries, OpeningWithAnEntryInPlaceAddsNone) {
  // An entry of the user's own stays where it is even when the machine-wide key could be written.
  // With both present and no administrator rights, the user's one can still be removed, which
  // leaves the machine-wide one alone. Only with no entry at all do the rights decide where the
  // new one goes.
  const struct {
    const char* description;
    Entries before;
    bool machine_read_only;
    Entries after;
  } cases[] = {
      {"machine-wide only", {true, false}, false, {true, false}},
      {"machine-wide only, user without admin rights", {true, false}, true, {true, false}},
      {"user's only", {false, true}, false, {false, true}},
      {"user's only, user without admin rights", {false, true}, true, {false, true}},
      {"both", {true, true}, false, {true, false}},
      {"both, user without admin rights", {true, true}, true, {true, false}},
      {"none", {false, false}, false, {true, false}},
      {"none, user without admin rights", {false, false}, true, {false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    const EntriesCase registry(c.before, c.machine_read_only);
    EXPECT_NO_THROW(SetAutostart(true));
    const Entries after = registry.Now();
    EXPECT_EQ(Describe(after), Describe(c.after));
    EXPECT_TRUE(AutostartEnabled());
  }
}

// "No abrir" removes every entry it can, whatever became of the others, and then one
// error names each entry that stayed; the option then reads as it really stands.
TEST(AutostartEntries, ClosingRemovesWhatItCanAndNamesWhatStays) {
  const std::string path = ExecutablePath();
  const std::string machine_key =
      "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  const std::string user_key =
      "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
  // A read-only key is an error only when it holds an entry to remove: with the user's entry
  // alone, or none, the locked machine-wide key goes unmentioned. When both entries stay, one
  // message names the two keys, joined by "and".
  const struct {
    const char* description;
    Entries before;
    bool machine_read_only, user_read_only;
    Entries after;
    std::string error;  // empty: none
  } cases[] = {
      {"both", {true, true}, false, false, {false, false}, ""},
      {"both, user without admin rights",
       {true, true},
       true,
       false,
       {true, false},
       "Failed to delete data for '" + path + "' in " + machine_key},
      {"both, neither may be changed",
       {true, true},
       true,
       true,
       {true, true},
       "Failed to delete data for '" + path + "' in " + machine_key + " and " + user_key},
      {"user's only, user without admin rights", {false, true}, true, false, {false, false}, ""},
      {"machine-wide only, user without admin rights",
       {true, false},
       true,
       false,
       {true, false},
       "Failed to delete data for '" + path + "' in " + machine_key},
      {"none, neither may be changed", {false, false}, true, true, {false, false}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    const EntriesCase registry(c.before, c.machine_read_only, c.user_read_only);
    // Stays empty when nothing is thrown, which is what the cases without an error expect.
    std::string error;
    try {
      SetAutostart(false);
    } catch (const AutostartError& failure) {
      error = failure.what();
    }
    EXPECT_EQ(error, c.error);
    const Entries after = registry.Now();
    EXPECT_EQ(Describe(after), Describe(c.after));
    // After a partial failure the option still counts as on, since one remaining entry is enough
    // to start the program.
    EXPECT_EQ(AutostartEnabled(), after.machine || after.user);
  }
}

TEST_F(AutostartTest, FailureToAddIsAnError) {
  // With both roots refused there is no key left to fall back on, so the failure has to reach the
  // caller.
  sandbox_.RefuseKeys(HKEY_LOCAL_MACHINE);
  sandbox_.RefuseKeys(HKEY_CURRENT_USER);
  try {
    SetAutostart(true);
    // Reached only when SetAutostart returns normally; without it, a missing error would pass
    // unnoticed.
    FAIL() << "no error";
  } catch (const AutostartError& error) {
    EXPECT_EQ(error.what(), "Failed to set data for '" + ExecutablePath() + "'");
  }
  EXPECT_FALSE(AutostartEnabled());
}

}  // namespace
}  // namespace monvirta
