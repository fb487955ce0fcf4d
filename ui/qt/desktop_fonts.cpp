/*
 * Chooses the family by face first, then applies size and weight, so both branches share one
 * conversion.
 */
#include "ui/qt/desktop_fonts.h"

#include <QFontDatabase>

namespace monvirta::qt {

QFont DesktopFont(const layout::Font& font) {
  QFont desktop_font;
  switch (font.face) {
    case layout::FontFace::SansSerif:
    case layout::FontFace::Arial:
      desktop_font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
      break;
    case layout::FontFace::Serif:
    case layout::FontFace::TimesNewRoman:
      desktop_font = QFont(QStringLiteral("serif"));
      desktop_font.setStyleHint(QFont::Serif);
      break;
  }
  // 12 pixels give 12 * 72 / 96 = 9 points; fractions stay, as 9 pixels give 6.75.
  desktop_font.setPointSizeF(font.pixels * 72.0 / 96.0);
  desktop_font.setBold(font.bold);
  return desktop_font;
}

}  // namespace monvirta::qt
