#include "ui/common/command_line.h"

#include <algorithm>

#include "core/separators.h"
#include "version.h"

namespace monvirta {
namespace {

constexpr std::string_view kUsage = "Usage: monvirta [--help | --version]\n";
constexpr std::string_view kLinuxUsage =
    "Usage: monvirta [--help | --version | --euros AMOUNT | --pesetas AMOUNT]\n";

constexpr std::string_view kDescription =
    "Opens the always-on-top converter between euros and pesetas, at 166.386 pesetas to the "
    "euro. Only one copy runs per session: a second start brings the running window to the "
    "front and ends.";

struct Option {
  std::string_view name;
  std::string_view description;
};
constexpr Option kOptions[] = {
    {"--help", "show this help"},
    {"--version", "show the version"},
};
// The Linux program's: the desktop search opens the window with the amount found.
constexpr Option kAmountOptions[] = {
    {"--euros AMOUNT", "show AMOUNT (digits, a point before decimals) in euros"},
    {"--pesetas AMOUNT", "show AMOUNT in pesetas"},
};
constexpr Option kRemoveAutostart = {"--remove-autostart", "do not start this copy at log-on"};

constexpr std::string_view kQtOptions =
    "Options of one dash, with their values, are Qt's own (for example -platform xcb) and go "
    "on to Qt.";

// A terminal line holds 80 columns; the 80th would move the cursor on by itself.
constexpr std::size_t kTerminalWidth = 79;
// The options' names take this many columns on a terminal: the longest and two
// spaces.
constexpr std::size_t kOptionNameWidth = 18;

// The words of `text` in lines of at most `width` characters, each line ended.
std::string Wrapped(std::string_view text, std::size_t width) {
  std::string lines;
  std::size_t line_length = 0;
  while (!text.empty()) {
    const std::size_t word_end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, word_end);
    text.remove_prefix(std::min(word_end + 1, text.size()));
    if (line_length > 0 && line_length + 1 + word.size() > width) {
      lines += '\n';
      line_length = 0;
    } else if (line_length > 0) {
      lines += ' ';
      ++line_length;
    }
    lines += word;
    line_length += word.size();
  }
  return lines + '\n';
}

// For a terminal: the text wrapped to its width, the options in two aligned columns.
std::string TerminalHelp() {
  std::string help =
      std::string(kLinuxUsage) + "\n" + Wrapped(kDescription, kTerminalWidth) + "\n";
  for (const auto& options : {std::span<const Option>(kOptions), std::span<const Option>(kAmountOptions)}) {
    for (const Option& option : options) {
      help += "  " + std::string(option.name) +
              std::string(kOptionNameWidth - option.name.size(), ' ') +
              std::string(option.description) + "\n";
    }
  }
  return help + "\n" + Wrapped(kQtOptions, kTerminalWidth);
}

// For a message box, which wraps each line to its own width in a proportional font: the
// text as one line, and each option on a short line of its own, which the box does not
// wrap and no column of spaces would keep aligned.
std::string BoxHelp() {
  std::string help = std::string(kUsage) + "\n" + std::string(kDescription) + "\n\n";
  for (const Option& option : kOptions) {
    help += std::string(option.name) + ": " + std::string(option.description) + "\n";
  }
  return help + std::string(kRemoveAutostart.name) + ": " +
         std::string(kRemoveAutostart.description) + "\n";
}

CommandLineRequest UsageError(std::string problem) {
  return {CommandLineRequest::Action::kUsageError,
          "monvirta: " + problem + "\nTry 'monvirta --help'.\n"};
}

// Digits with at most one point between digits, at most 40 characters: what a field can
// hold and a search answer gives.
bool IsPlainAmount(std::string_view text) {
  constexpr size_t kLongest = 40;
  if (text.empty() || text.size() > kLongest || text.front() == '.' || text.back() == '.') {
    return false;
  }
  int points = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return points <= 1;
}

constexpr std::string_view kShowLine = "show";

}  // namespace

CommandLineRequest ReadCommandLine(std::span<const std::string_view> args, ProgramKind program) {
  for (const std::string_view arg : args) {
    if (arg == "--help") {
      return {CommandLineRequest::Action::kHelp,
              program == ProgramKind::kLinux ? TerminalHelp() : BoxHelp()};
    }
    if (arg == "--version") {
      return {CommandLineRequest::Action::kVersion, "monvirta " + std::string(kFileVersion) + "\n"};
    }
  }
  CommandLineRequest request;
  bool after_toolkit_option = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (program == ProgramKind::kLinux && (arg == "--euros" || arg == "--pesetas")) {
      if (i + 1 == args.size()) return UsageError("option " + std::string(arg) + " needs an amount");
      const std::string_view amount = args[++i];
      if (!IsPlainAmount(amount)) {
        return UsageError("not an amount for " + std::string(arg) + ": " + std::string(amount));
      }
      request.amount = GivenAmount{arg == "--euros" ? Field::Euro : Field::Peseta,
                                   std::string(amount)};
      after_toolkit_option = false;
      continue;
    }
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

std::string FieldTextOf(const GivenAmount& amount) {
  std::string text;
  for (const char c : amount.amount) {
    text += c == '.' ? CurrentEncodedSeparators().decimal : std::string(1, c);
  }
  return text;
}

std::string ShowRequestLine(const ShowRequest& request) {
  std::string line(kShowLine);
  if (request.amount) {
    line += request.amount->field == Field::Euro ? " euros " : " pesetas ";
    line += request.amount->amount;
  }
  return line + "\n";
}

std::optional<ShowRequest> ReadShowRequest(std::string_view line) {
  if (!line.ends_with('\n')) return std::nullopt;
  line.remove_suffix(1);
  if (line == kShowLine) return ShowRequest{};
  for (const auto& [word, field] : {std::pair{std::string_view(" euros "), Field::Euro},
                                    std::pair{std::string_view(" pesetas "), Field::Peseta}}) {
    const std::string prefix = std::string(kShowLine) + std::string(word);
    if (line.starts_with(prefix) && IsPlainAmount(line.substr(prefix.size()))) {
      return ShowRequest{GivenAmount{field, std::string(line.substr(prefix.size()))}};
    }
  }
  return std::nullopt;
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
