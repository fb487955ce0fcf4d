// The programs' command line: what each argument asks for, and the texts printed or shown
// for it. Neither program needs an argument to run; each answers --help and --version
// before it opens any window.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/field.h"

namespace monvirta {

enum class ProgramKind {
  // The Qt program: options of one dash, with their values, are Qt's own (-platform xcb,
  // or -session ID from a session manager restoring the program) and go on to Qt.
  kLinux,
  // The Win32 program, which also takes --remove-autostart from its uninstaller.
  kWindows,
};

// An amount the window is to show in one of its fields, given with a decimal point and no
// thousands separators, without sign: --pesetas 1000, --euros 6.01.
struct GivenAmount {
  Field field;
  std::string amount;

  friend bool operator==(const GivenAmount&, const GivenAmount&) = default;
};

struct CommandLineRequest {
  enum class Action { kRun, kHelp, kVersion, kRemoveAutostart, kUsageError };
  Action action = Action::kRun;
  // What kHelp, kVersion and kUsageError print (help and version on standard output, a
  // usage error on standard error) or show in a box; empty for the others.
  std::string text;
  // The Linux program's --euros or --pesetas, the last one given: the window (this copy's or
  // the running one's) shows it in its field, converted.
  std::optional<GivenAmount> amount;
};

// Exit statuses of the command-line convention.
inline constexpr int kUsageErrorStatus = 2;
inline constexpr int kNoDisplayStatus = 1;

// The arguments after the program's name. --help and --version win wherever they stand;
// otherwise the first argument that is not an option for this program is a usage error:
// one line naming it and pointing to --help.
//   {"--bogus"}  ->  kUsageError, "monvirta: unknown option --bogus\nTry 'monvirta --help'.\n"
// The help is laid out for where it is shown. The Linux program prints it on a terminal:
// every line under 80 columns, the options in two aligned columns.
//   "  --version  show the version\n"
// The Windows program shows it in a message box, which wraps the text to its own width in
// a proportional font: each paragraph is one line, and each option a line of its own short
// enough for the narrowest box (about 50 characters).
//   "--version: show the version\n"
CommandLineRequest ReadCommandLine(std::span<const std::string_view> args, ProgramKind program);

// The amount in the field's text, with the current decimal separator: "6.01" → "6,01".
std::string FieldTextOf(const GivenAmount& amount);

// The line a later copy sends to the running one, and the running one's reading of it: show
// the window, and the amount where one is given; nullopt for any other line.
//   {}                    → "show\n"
//   {Peseta, "1000"}      → "show pesetas 1000\n"
struct ShowRequest {
  std::optional<GivenAmount> amount;
};
std::string ShowRequestLine(const ShowRequest& request);
std::optional<ShowRequest> ReadShowRequest(std::string_view line);

// The one line said when the Linux program can open no display, naming what it looked at.
//   ("", "")     ->  "monvirta: no display to show the window on: DISPLAY and
//                     WAYLAND_DISPLAY are unset\n"
//   (":99", "")  ->  "monvirta: cannot open the display (DISPLAY=:99)\n"
std::string NoDisplayMessage(std::string_view display, std::string_view wayland_display);

}  // namespace monvirta
