// The start-at-log-in entry on Linux: an XDG autostart desktop entry per executable path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace monvirta {

// $XDG_CONFIG_HOME/autostart/monvirta-<hash of the path>.desktop, one per executable path.
std::filesystem::path AutostartEntryFile(std::string_view executable);

// The Exec value that starts exactly `executable`: the path as one quoted argument, then
// escaped for a desktop-entry string (so a backslash is written as four).
// DesktopExecValue("/opt/a b/monvirta") → "\"/opt/a b/monvirta\""
// DesktopExecValue("/opt/100%/m")       → "\"/opt/100%%/m\""
std::string DesktopExecValue(std::string_view executable);

// AutostartEnabled and SetAutostart for a given path.
bool AutostartEnabledFor(std::string_view executable);
void SetAutostartFor(std::string_view executable, bool enabled);

}  // namespace monvirta
