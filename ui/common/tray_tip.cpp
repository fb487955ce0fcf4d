#include "ui/common/tray_tip.h"

#include <algorithm>

#include "ui/common/texts.h"

namespace monvirta {
namespace {

// Cuts `line` to at most `room` characters; returns how many it keeps.
size_t CutToCharacters(std::string& line, size_t room) {
  size_t chars = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // Count lead bytes only, so the cut falls between characters.
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 && chars++ == room) {
      line.resize(i);
      return room;
    }
  }
  return chars;
}

}  // namespace

std::vector<std::string> TrayTipLines(std::string_view euro_text, std::string_view peseta_text) {
  std::vector<std::string> lines;
  if (euro_text.empty() || peseta_text.empty()) {
    lines.emplace_back(texts::kTrayTipWithoutConversion);
  } else {
    lines.push_back(" " + std::string(euro_text) + " €");
    lines.push_back(" " + std::string(peseta_text) + " Pta");
  }
  size_t room = kTrayTipMaxChars;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      if (room == 0) {
        lines.resize(i);
        break;
      }
      room -= std::min(room, kTrayTipBreakChars);
    }
    room -= CutToCharacters(lines[i], room);
  }
  return lines;
}

}  // namespace monvirta
