// monvirta-calc: converts amounts from the command line or standard input as the
// converter window would, for scripts and for checking the window's results.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace monvirta {

// `args` excludes the program's name. Returns the exit status: 0 when every amount
// converted, 1 when one did not, 2 on a usage error. Sets the process-wide separators.
int RunCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err);

}  // namespace monvirta
