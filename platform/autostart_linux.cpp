#include "platform/autostart_linux.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/autostart.h"
#include "platform/user_files_linux.h"

namespace monvirta {
namespace {

// FNV-1a: stable across builds and runs, so the same path always names the same file.
uint64_t PathHash(std::string_view text) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string EntryText(std::string_view executable) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Monvirta\n"
         "Comment=Conversor de euros y pesetas\n"
         "Exec=" +
         DesktopExecValue(executable) +
         "\n"
         "Icon=monvirta\n"
         "Terminal=false\n"
         "X-GNOME-Autostart-enabled=true\n";
}

std::string FailedMessage(std::string_view executable) {
  return "Failed to set data for '" + std::string(executable) + "'";
}

}  // namespace

std::filesystem::path AutostartEntryFile(std::string_view executable) {
  char name[64];
  std::snprintf(name, sizeof name, "monvirta-%016llx.desktop",
                static_cast<unsigned long long>(PathHash(executable)));
  return UserConfigHome() / "autostart" / name;
}

std::string DesktopExecValue(std::string_view executable) {
  // Quoting rule: inside double quotes, ", `, $ and \ take a backslash.
  std::string quoted = "\"";
  for (char c : executable) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  // Field codes: a literal % is written %%. Then the string escapes of every value.
  std::string value;
  for (char c : quoted) {
    switch (c) {
      case '%':
        value += "%%";
        break;
      case '\\':
        value += "\\\\";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\r':
        value += "\\r";
        break;
      default:
        value += c;
    }
  }
  return value;
}

bool AutostartEnabledFor(std::string_view executable) {
  // Only an entry that still starts this very path counts, and not one the user hid.
  const std::optional<std::string> entry = ReadWholeFile(AutostartEntryFile(executable));
  if (!entry) return false;
  const std::string exec_line = "\nExec=" + DesktopExecValue(executable) + "\n";
  return entry->find(exec_line) != std::string::npos &&
         entry->find("\nHidden=true") == std::string::npos;
}

void SetAutostartFor(std::string_view executable, bool enabled) {
  // An entry that starts this program already is left as it is.
  if (enabled && AutostartEnabledFor(executable)) return;
  const std::filesystem::path file = AutostartEntryFile(executable);
  try {
    if (enabled) {
      ReplaceFileAtomically(file, EntryText(executable));
    } else if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
      throw std::system_error(errno, std::generic_category(), file.string());
    }
  } catch (const std::system_error&) {
    throw AutostartError(enabled ? FailedMessage(executable)
                                 : "Failed to delete data for '" + file.string() + "'");
  }
}

std::string ExecutablePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.string();
}

bool AutostartEnabled() {
  return AutostartEnabledFor(ExecutablePath());
}

void SetAutostart(bool enabled) {
  SetAutostartFor(ExecutablePath(), enabled);
}

}  // namespace monvirta
