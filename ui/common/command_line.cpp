#include "ui/common/command_line.h"

#include "version.h"

namespace monvirta {
namespace {

constexpr std::string_view kHelpStart =
    "Usage: monvirta [--help | --version]\n"
    "\n"
    "Opens the always-on-top converter between euros and pesetas, at 166.386 pesetas to\n"
    "the euro. Only one copy runs per session: a second start brings the running window to\n"
    "the front and ends.\n"
    "\n"
    "  --help     show this help\n"
    "  --version  show the version\n";

constexpr std::string_view kLinuxHelpEnd =
    "\n"
    "Options of one dash, with their values, are Qt's own (for example -platform xcb) and\n"
    "go on to Qt.\n";

constexpr std::string_view kWindowsHelpEnd =
    "  --remove-autostart\n"
    "             remove this copy's start-at-log-on value and end, without a window\n";

CommandLineRequest UsageError(std::string problem) {
  return {CommandLineRequest::Action::kUsageError,
          "monvirta: " + problem + "\nTry 'monvirta --help'.\n"};
}

}  // namespace

CommandLineRequest ReadCommandLine(std::span<const std::string_view> args, ProgramKind program) {
  for (const std::string_view arg : args) {
    if (arg == "--help") {
      return {CommandLineRequest::Action::kHelp,
              std::string(kHelpStart) +
                  std::string(program == ProgramKind::kLinux ? kLinuxHelpEnd : kWindowsHelpEnd)};
    }
    if (arg == "--version") {
      return {CommandLineRequest::Action::kVersion, "monvirta " + std::string(kFileVersion) + "\n"};
    }
  }
  CommandLineRequest request;
  bool after_toolkit_option = false;
  for (const std::string_view arg : args) {
    const bool toolkit_option = program == ProgramKind::kLinux && arg.size() > 1 &&
                                arg.starts_with("-") && !arg.starts_with("--");
    if (toolkit_option) {
      after_toolkit_option = true;
      continue;
    }
    if (program == ProgramKind::kWindows && arg == "--remove-autostart") {
      request.action = CommandLineRequest::Action::kRemoveAutostart;
    } else if (arg.starts_with("-")) {
      return UsageError("unknown option " + std::string(arg));
    } else if (!after_toolkit_option) {
      return UsageError("unexpected argument " + std::string(arg));
    }
    after_toolkit_option = false;
  }
  return request;
}

std::string NoDisplayMessage(std::string_view display, std::string_view wayland_display) {
  if (display.empty() && wayland_display.empty()) {
    return "monvirta: no display to show the window on: DISPLAY and WAYLAND_DISPLAY are "
           "unset\n";
  }
  std::string named;
  if (!display.empty()) named += "DISPLAY=" + std::string(display);
  if (!wayland_display.empty()) {
    named += (named.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=" + std::string(wayland_display));
  }
  return "monvirta: cannot open the display (" + named + ")\n";
}

}  // namespace monvirta
