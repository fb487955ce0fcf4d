#include "platform/autostart_linux.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/autostart.h"
#include "platform/user_files_linux.h"
#include "temp_config_home.h"

namespace monvirta {
namespace {

// Reads an Exec value back the way a desktop environment does: string escapes first, then
// %% and the quoting rules. Written from the Desktop Entry rules, not from the encoder.
std::vector<std::string> ExecArguments(std::string_view value) {
  std::string unescaped;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      unescaped += value[i];
      continue;
    }
    const char next = value[++i];
    unescaped += next == 's'   ? ' '
                 : next == 'n' ? '\n'
                 : next == 't' ? '\t'
                 : next == 'r' ? '\r'
                               : next;
  }
  std::vector<std::string> arguments;
  std::string current;
  bool in_quotes = false, have_argument = false;
  for (size_t i = 0; i < unescaped.size(); ++i) {
    const char c = unescaped[i];
    if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
      current += '%';
      ++i;
    } else if (in_quotes && c == '\\' && i + 1 < unescaped.size()) {
      current += unescaped[++i];
    } else if (c == '"') {
      in_quotes = !in_quotes;
      have_argument = true;
    } else if (c == ' ' && !in_quotes) {
      if (have_argument) arguments.push_back(current);
      current.clear();
      have_argument = false;
    } else {
      current += c;
      have_argument = true;
    }
  }
  if (have_argument) arguments.push_back(current);
  return arguments;
}

TEST(DesktopExecValue, QuotesAndEscapesThePathAsOneArgument) {
  const struct {
    std::string_view path;
    std::string_view exec;
  } cases[] = {
      {"/usr/bin/monvirta", R"("/usr/bin/monvirta")"},
      {"/opt/Mis programas/monvirta", R"("/opt/Mis programas/monvirta")"},
      {R"(/opt/a"b/m)", R"("/opt/a\\"b/m")"},
      {R"(/opt/a\b/m)", R"("/opt/a\\\\b/m")"},
      {"/opt/$HOME/m", R"("/opt/\\$HOME/m")"},
      {"/opt/`id`/m", R"("/opt/\\`id\\`/m")"},
      {"/opt/100%u/m", R"("/opt/100%%u/m")"},
      {"/opt/a\nb/m", R"("/opt/a\nb/m")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopExecValue(c.path), c.exec) << c.path;
    EXPECT_EQ(ExecArguments(DesktopExecValue(c.path)),
              std::vector<std::string>{std::string(c.path)})
        << c.path;
  }
}

class AutostartLinux : public TempConfigHome {};

TEST_F(AutostartLinux, AddsAndRemovesAnEntryKeyedByThePath) {
  const std::string path = "/opt/Mis programas/monvirta";
  EXPECT_FALSE(AutostartEnabledFor(path));
  SetAutostartFor(path, true);
  const std::filesystem::path entry = AutostartEntryFile(path);
  EXPECT_EQ(entry.parent_path(), home() / "autostart");
  EXPECT_TRUE(AutostartEnabledFor(path));
  const std::string text = ReadWholeFile(entry).value_or("");
  EXPECT_EQ(text.rfind("[Desktop Entry]\n", 0), 0u) << text;
  EXPECT_NE(text.find("\nExec=\"/opt/Mis programas/monvirta\"\n"), std::string::npos) << text;

  const std::string other = "/usr/bin/monvirta";
  EXPECT_NE(AutostartEntryFile(other), entry);
  EXPECT_FALSE(AutostartEnabledFor(other)) << "another path's entry is not this one's";

  SetAutostartFor(path, false);
  EXPECT_FALSE(std::filesystem::exists(entry));
  EXPECT_FALSE(AutostartEnabledFor(path));
  EXPECT_NO_THROW(SetAutostartFor(path, false)) << "removing a missing entry is no error";
}

TEST_F(AutostartLinux, AnEntryTheUserHidOrRepointedIsNotEnabled) {
  const std::string path = "/usr/bin/monvirta";
  SetAutostartFor(path, true);
  std::ofstream(AutostartEntryFile(path), std::ios::app) << "Hidden=true\n";
  EXPECT_FALSE(AutostartEnabledFor(path));
  std::ofstream(AutostartEntryFile(path)) << "[Desktop Entry]\nExec=/usr/bin/other\n";
  EXPECT_FALSE(AutostartEnabledFor(path));
}

TEST_F(AutostartLinux, AFailureIsReportedWithWhatStays) {
  const std::string path = "/usr/bin/monvirta";
  std::ofstream(home() / "autostart") << "not a directory";
  try {
    SetAutostartFor(path, true);
    FAIL() << "no error";
  } catch (const AutostartError& error) {
    EXPECT_STREQ(error.what(), "Failed to set data for '/usr/bin/monvirta'");
  }
  // Something in the entry's place that cannot be unlinked: the error names the entry.
  std::filesystem::remove(home() / "autostart");
  std::filesystem::create_directories(AutostartEntryFile(path));
  try {
    SetAutostartFor(path, false);
    FAIL() << "no error";
  } catch (const AutostartError& error) {
    EXPECT_EQ(error.what(),
              "Failed to delete data for '" + AutostartEntryFile(path).string() + "'");
  }
}

// "Abrir" with the entry in place leaves it as it is, the user's own lines included; an
// entry the user hid or pointed elsewhere is written again.
TEST_F(AutostartLinux, OpeningWithTheEntryInPlaceChangesNothing) {
  const std::string path = "/usr/bin/monvirta";
  const struct {
    const char* description;
    const char* appended;
    bool rewritten;
  } cases[] = {
      {"the user's own line", "X-Own-Setting=1\n", false},
      {"hidden by the user", "Hidden=true\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    SetAutostartFor(path, true);
    std::ofstream(AutostartEntryFile(path), std::ios::app) << c.appended;
    const std::string before = ReadWholeFile(AutostartEntryFile(path)).value_or("");
    SetAutostartFor(path, true);
    const std::string after = ReadWholeFile(AutostartEntryFile(path)).value_or("");
    EXPECT_EQ(after != before, c.rewritten) << after;
    EXPECT_TRUE(AutostartEnabledFor(path));
    SetAutostartFor(path, false);
  }
}

TEST_F(AutostartLinux, TheRunningProgramIsKeyedByItsOwnPath) {
  const std::string self = ExecutablePath();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(std::filesystem::equivalent(self, "/proc/self/exe"));
  SetAutostart(true);
  EXPECT_TRUE(AutostartEnabled());
  EXPECT_TRUE(std::filesystem::exists(AutostartEntryFile(self)));
  SetAutostart(false);
  EXPECT_FALSE(AutostartEnabled());
}

// A real desktop launcher (GLib's, as GNOME, Xfce and others use it) starts exactly the
// program whose path holds spaces, quotes, backslashes, $ and `. (GLib looks for the
// program before it turns %% back into %, so it cannot start a path holding a % at all;
// the entry is still written by the rules, as other launchers read them.)
TEST_F(AutostartLinux, ADesktopLauncherStartsExactlyThisProgram) {
  if (access("/usr/bin/gio", X_OK) != 0) GTEST_FAIL() << "gio (libglib2.0-bin) is needed";
  const std::filesystem::path marker = home() / "started";
  const std::filesystem::path directory = home() / R"(Mis "programas" $HOME `x` a\b)";
  std::filesystem::create_directories(directory);
  const std::filesystem::path program = directory / "mon virta";
  // The marker appears whole, renamed into place once written.
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$0\" > '" << marker.string()
                         << ".part' && mv '" << marker.string() << ".part' '" << marker.string()
                         << "'\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);

  SetAutostartFor(program.string(), true);
  const pid_t child = fork();
  if (child == 0) {
    execl("/usr/bin/gio", "gio", "launch", AutostartEntryFile(program.string()).c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "gio launch failed";
  // The program is started and not waited for: its marker is waited for, up to a limit that
  // only a hang reaches.
  for (int i = 0; i < 1200 && !std::filesystem::exists(marker); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(ReadWholeFile(marker).value_or("<not started>"), program.string() + "\n");
}

}  // namespace
}  // namespace monvirta
