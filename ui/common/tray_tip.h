#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace monvirta {

// The notification icon's tip as lines, built from the two fields' texts as displayed; each
// toolkit joins the lines with its own line end.
// TrayTipLines("10", "1.664") → {" 10 €", " 1.664 Pta"}
// TrayTipLines("", "1.664")   → {"Conversor (por Vadimor)"}
//
// All of it fits the kTrayTipMaxChars characters that a tip holds, a break between two lines
// taking kTrayTipBreakChars of them (UTF-8 in and out; a character is never split). A break
// reached with less room than that still ends its line, and the next line is then empty.
std::vector<std::string> TrayTipLines(std::string_view euro_text, std::string_view peseta_text);

inline constexpr size_t kTrayTipMaxChars = 63;
// The widest line end a toolkit joins the lines with.
inline constexpr size_t kTrayTipBreakChars = 2;

}  // namespace monvirta
