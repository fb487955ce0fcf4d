#include "ui/qt/desktop_fonts.h"

#include <QFontDatabase>

namespace monvirta {
namespace {

QFont AtPixelSize(QFont font, int pixels_at_96_dpi) {
  font.setPointSizeF(pixels_at_96_dpi * 72.0 / 96.0);
  return font;
}

}  // namespace

QFont SansFont(int pixels_at_96_dpi) {
  return AtPixelSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont), pixels_at_96_dpi);
}

QFont SerifFont(int pixels_at_96_dpi) {
  QFont font(QStringLiteral("serif"));
  font.setStyleHint(QFont::Serif);
  return AtPixelSize(font, pixels_at_96_dpi);
}

}  // namespace monvirta
