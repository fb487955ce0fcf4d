// Per-user files on Linux: where they live, and how they are replaced without ever leaving
// a half-written file behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace monvirta {

// $XDG_CONFIG_HOME when it is set to an absolute path, otherwise ~/.config.
std::filesystem::path UserConfigHome();

// The whole file, or nullopt when it cannot be read (missing included).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Creates the parent directories, writes a temporary file beside `file`, flushes it to the
// disk and renames it over `file`. On any failure the old file is left as it was and
// std::system_error is thrown.
void ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace monvirta
