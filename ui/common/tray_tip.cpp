#include "ui/common/tray_tip.h"

#include "ui/common/texts.h"

namespace monvirta {

std::string TrayTipText(std::string_view euro_text, std::string_view peseta_text) {
  std::string tip;
  if (euro_text.empty() || peseta_text.empty()) {
    tip = texts::kTrayTipWithoutConversion;
  } else {
    tip.append(" ").append(euro_text).append(" €\n\r ").append(peseta_text).append(" Pta");
  }
  size_t chars = 0;
  for (size_t i = 0; i < tip.size(); ++i) {
    // Count lead bytes only, so the cut falls between characters.
    if ((static_cast<unsigned char>(tip[i]) & 0xC0) != 0x80 && chars++ == kTrayTipMaxChars) {
      tip.resize(i);
      break;
    }
  }
  return tip;
}

}  // namespace monvirta
