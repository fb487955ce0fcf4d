// The system the program is built for, decided once here so that every text and rule that
// differs between systems chooses by this constant and never by a toolkit.
#pragma once

namespace monvirta {

#ifdef _WIN32
inline constexpr bool kBuiltForWindows = true;
#else
inline constexpr bool kBuiltForWindows = false;
#endif

}  // namespace monvirta
