#pragma once

#include <string>
#include <string_view>

namespace monvirta {

// The notification icon's tip, built from the two fields' texts as displayed, cut to its
// first 63 characters (UTF-8 in and out; a character is never split).
// TrayTipText("10", "1.664") → " 10 €\n\r 1.664 Pta"
// TrayTipText("", "1.664")   → "Conversor (por Vadimor)"
std::string TrayTipText(std::string_view euro_text, std::string_view peseta_text);

inline constexpr size_t kTrayTipMaxChars = 63;

}  // namespace monvirta
