/*
 * Checks how the program's arguments become a request: run, help, version, removal of the
 * autostart value, or a usage error with its text. Most tests are tables of arguments and expected
 * results, read for a Linux or a Windows program because the two accept different options. The
 * remaining tests cover the layout of the help text, the amounts given for a field, the one-line
 * show request that must survive being written and read back, and the message for a missing
 * display. No test keeps state for another, so they can run in any order.
 */
#include "ui/common/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "version.h"

namespace monvirta {
namespace {

using Action = CommandLineRequest::Action;

// Takes the vector by value so that a test can write the arguments as a braced list. The views
// point at string literals, which outlive the call.
CommandLineRequest Read(std::vector<std::string_view> args, ProgramKind program) {
  return ReadCommandLine(args, program);
}

TEST(CommandLineTest, EachArgumentAsksForItsAction) {
  struct Case {
    std::vector<std::string_view> args;
    ProgramKind program;
    Action action;
  };
  // Where help and version are both asked for, the first one wins: "stray --version --help" gives
  // the version. In the last row "1a2b" belongs to -session, so it is not refused as a stray
  // argument.
  const Case cases[] = {
      {{}, ProgramKind::kLinux, Action::kRun},
      {{}, ProgramKind::kWindows, Action::kRun},
      {{"--help"}, ProgramKind::kLinux, Action::kHelp},
      {{"--version"}, ProgramKind::kWindows, Action::kVersion},
      // Help and version answer whatever else stands beside them.
      {{"--bogus", "--help"}, ProgramKind::kLinux, Action::kHelp},
      {{"stray", "--version", "--help"}, ProgramKind::kWindows, Action::kVersion},
      {{"--remove-autostart"}, ProgramKind::kWindows, Action::kRemoveAutostart},
      // Qt's own options and their values go on to Qt.
      {{"-platform", "xcb"}, ProgramKind::kLinux, Action::kRun},
      {{"-session", "1a2b", "-reverse"}, ProgramKind::kLinux, Action::kRun},
  };
  for (const Case& c : cases) {
    // The rows have no names, so the arguments themselves tell which one failed.
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(Read(c.args, c.program).action, c.action);
  }
}

// One line naming the argument, then the pointer to --help; nothing else.
TEST(CommandLineTest, AnythingElseIsAUsageErrorOfOneLine) {
  struct Case {
    std::vector<std::string_view> args;
    ProgramKind program;
    // Only the middle of the message; the loop below adds the program's name in front and the
    // pointer to --help behind.
    const char* problem;
  };
  // An amount option takes the next argument as its value even if that starts with a dash, so
  // "--euros -6" is a bad amount and not an unknown option -6. A valid option does not excuse a
  // stray argument after it.
  const Case cases[] = {
      {{"--bogus"}, ProgramKind::kLinux, "unknown option --bogus"},
      {{"--bogus"}, ProgramKind::kWindows, "unknown option --bogus"},
      {{"-"}, ProgramKind::kLinux, "unknown option -"},
      {{"stray"}, ProgramKind::kLinux, "unexpected argument stray"},
      {{"-platform", "xcb", "stray"}, ProgramKind::kLinux, "unexpected argument stray"},
      {{"-platform", "xcb", "--bogus"}, ProgramKind::kLinux, "unknown option --bogus"},
      // Only the uninstaller's program removes its start-at-log-on value; Windows has no
      // toolkit options.
      {{"--remove-autostart"}, ProgramKind::kLinux, "unknown option --remove-autostart"},
      {{"-platform"}, ProgramKind::kWindows, "unknown option -platform"},
      {{"--remove-autostart", "stray"}, ProgramKind::kWindows, "unexpected argument stray"},
      // The window's amounts: digits with at most one point inside them, on Linux only.
      {{"--pesetas"}, ProgramKind::kLinux, "option --pesetas needs an amount"},
      {{"--euros", "6,01"}, ProgramKind::kLinux, "not an amount for --euros: 6,01"},
      {{"--euros", "-6"}, ProgramKind::kLinux, "not an amount for --euros: -6"},
      {{"--euros", "1.2.3"}, ProgramKind::kLinux, "not an amount for --euros: 1.2.3"},
      {{"--pesetas", ".5"}, ProgramKind::kLinux, "not an amount for --pesetas: .5"},
      {{"--pesetas", "1000", "stray"}, ProgramKind::kLinux, "unexpected argument stray"},
      {{"--euros", "6"}, ProgramKind::kWindows, "unknown option --euros"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLineRequest request = Read(c.args, c.program);
    EXPECT_EQ(request.action, Action::kUsageError);
    // The whole text is compared, so an extra line or a lost final newline fails too.
    EXPECT_EQ(request.text, "monvirta: " + std::string(c.problem) + "\nTry 'monvirta --help'.\n");
  }
}

TEST(CommandLineTest, HelpNamesTheOptionsOfEachProgram) {
  const std::string linux_help = Read({"--help"}, ProgramKind::kLinux).text;
  const std::string windows_help = Read({"--help"}, ProgramKind::kWindows).text;
  for (const std::string& help : {linux_help, windows_help}) {
    EXPECT_TRUE(help.starts_with("Usage: monvirta ")) << help;
    EXPECT_NE(help.find("--version"), std::string::npos) << help;
    EXPECT_TRUE(help.ends_with("\n"));
  }
  // Each program's help must leave out what that program would refuse, so the option is looked for
  // in one text and ruled out in the other.
  EXPECT_NE(windows_help.find("--remove-autostart"), std::string::npos);
  EXPECT_EQ(linux_help.find("--remove-autostart"), std::string::npos);
  EXPECT_NE(linux_help.find("-platform"), std::string::npos);
}

// Splits the text at each '\n' and drops it: "a\n\nb\n" gives "a", "" and "b", and the final
// newline adds no empty line. The text must end in '\n', which the test above checks for both
// helps.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// On a terminal every line fits 80 columns and the descriptions of the options line up; in
// a box, which wraps lines itself, each paragraph is one line and each option a line of its
// own, short enough that no box wraps it.
TEST(CommandLineTest, HelpIsLaidOutForATerminalOrForABox) {
  // Zero means that no option line has been met yet; a real column is larger, since the option and
  // its indent come first.
  std::size_t description_column = 0;
  for (const std::string& line : LinesOf(Read({"--help"}, ProgramKind::kLinux).text)) {
    SCOPED_TRACE(line);
    EXPECT_LT(line.size(), 80u);
    if (!line.starts_with("  --")) continue;
    // The search starts at 2 to pass over the indent. In "  --help     Shows" the next double
    // space is at 8 and the description at 13; a single space within the option's own part does
    // not end it.
    const std::size_t column = line.find_first_not_of(' ', line.find("  ", 2));
    if (description_column == 0) description_column = column;
    EXPECT_EQ(column, description_column);
  }
  // Without this the alignment check would pass on a help text with no option lines at all.
  EXPECT_GT(description_column, 0u);

  // What a message box at 96 DPI keeps on one line of these characters, as wine's shows.
  constexpr std::size_t kBoxLineWidth = 52;
  // Kept in a variable because the iterator found next points into it.
  const std::vector<std::string> box = LinesOf(Read({"--help"}, ProgramKind::kWindows).text);
  const auto rate = std::find_if(box.begin(), box.end(), [](const std::string& line) {
    return line.find("166.386") != std::string::npos;
  });
  // Must stop the test here, since the next lines dereference the iterator.
  ASSERT_NE(rate, box.end());
  // Finding the paragraph's first and last words on the line that holds the rate shows that no
  // line break splits it.
  EXPECT_TRUE(rate->starts_with("Opens ")) << *rate;
  EXPECT_TRUE(rate->ends_with(" to the front and ends.")) << *rate;
  std::vector<std::string> options;
  for (const std::string& line : box) {
    // In the box the options have no indent, unlike the two spaces of the terminal's help.
    if (!line.starts_with("--")) continue;
    EXPECT_LE(line.size(), kBoxLineWidth) << line;
    // Keeps the name before the colon. A line without a colon would be kept whole and fail the
    // comparison below, which also fixes the options' order.
    options.push_back(line.substr(0, line.find(':')));
  }
  EXPECT_EQ(options, (std::vector<std::string>{"--help", "--version", "--remove-autostart"}));
}

TEST(CommandLineTest, AnAmountOptionGivesTheFieldAndTheAmount) {
  EXPECT_EQ(Read({"--pesetas", "1000"}, ProgramKind::kLinux).amount,
            (GivenAmount{Field::Peseta, "1000"}));
  // The last one given counts, beside Qt's options.
  const CommandLineRequest request =
      Read({"--pesetas", "1000", "-platform", "xcb", "--euros", "6.01"}, ProgramKind::kLinux);
  EXPECT_EQ(request.action, Action::kRun);
  // The amount stays as it was typed, with its point; turning it into the desktop's separator is
  // not done here.
  EXPECT_EQ(request.amount, (GivenAmount{Field::Euro, "6.01"}));
  EXPECT_FALSE(Read({}, ProgramKind::kLinux).amount);
}

TEST(CommandLineTest, ShowRequestsRoundTripAndNothingElseIsOne) {
  for (const ShowRequest& request :
       {ShowRequest{}, ShowRequest{GivenAmount{Field::Peseta, "1000"}},
        ShowRequest{GivenAmount{Field::Euro, "6.01"}}}) {
    const std::optional<ShowRequest> read = ReadShowRequest(ShowRequestLine(request));
    // Stops before the dereference below if the line was refused.
    ASSERT_TRUE(read) << ShowRequestLine(request);
    EXPECT_EQ(read->amount, request.amount);
  }
  // The round trip would still pass if writer and reader changed together, so the exact words are
  // fixed here as well.
  EXPECT_EQ(ShowRequestLine({GivenAmount{Field::Peseta, "1000"}}), "show pesetas 1000\n");
  // In turn: no newline, a longer word, no amount, a comma in the amount, an unknown currency, and
  // something after the amount.
  for (const std::string_view line : {"show", "shown\n", "show euros\n", "show euros 6,01\n",
                                      "show marks 10\n", "show pesetas 1000 x\n"}) {
    EXPECT_FALSE(ReadShowRequest(line)) << line;
  }
}

TEST(CommandLineTest, VersionIsTheBuildsFileVersion) {
  // Built from the constant, so a new version number needs no change here.
  EXPECT_EQ(Read({"--version"}, ProgramKind::kLinux).text,
            "monvirta " + std::string(kFileVersion) + "\n");
}

TEST(CommandLineTest, NoDisplayMessageNamesWhereItLooked) {
  struct Case {
    const char* display;
    const char* wayland_display;
    const char* message;
  };
  // When both displays are named, DISPLAY comes first and a comma parts them.
  const Case cases[] = {
      {"", "",
       "monvirta: no display to show the window on: DISPLAY and WAYLAND_DISPLAY are unset\n"},
      {":99", "", "monvirta: cannot open the display (DISPLAY=:99)\n"},
      {"", "wayland-1", "monvirta: cannot open the display (WAYLAND_DISPLAY=wayland-1)\n"},
      {":0", "wayland-0",
       "monvirta: cannot open the display (DISPLAY=:0, WAYLAND_DISPLAY=wayland-0)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NoDisplayMessage(c.display, c.wayland_display), c.message);
  }
}

}  // namespace
}  // namespace monvirta
