// monvirta-calc: converts amounts from the command line or standard input as the
// converter window would, for scripts and for checking the window's results.
#pragma once

#include <span>
#include <string_view>

#include "tools/monvirta-calc/calc_files.h"

namespace monvirta {

// Exit statuses.
inline constexpr int kCalcAllConverted = 0;
inline constexpr int kCalcSomeFailed = 1;
inline constexpr int kCalcUsageError = 2;
// A read or write failed; wins over amounts that did not convert.
inline constexpr int kCalcFileError = 3;

// `args` excludes the program's name. Returns the exit status and has closed standard
// output. Sets the process-wide separators.
int RunCalc(std::span<const std::string_view> args, CalcFiles files);

}  // namespace monvirta
