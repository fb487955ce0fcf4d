/*
 * Builds a system font from a layout font: the face becomes a Windows font name, the pixel size is
 * scaled to the DPI and the bold flag becomes a weight.
 */
#include "ui/win32/scaled_layout.h"

#include "ui/win32/controls.h"

namespace monvirta::win32 {
namespace {

const wchar_t* FaceName(layout::FontFace face) {
  // There is no default case, so a compiler that warns of unhandled enumerators points here when a
  // face is added.
  switch (face) {
    case layout::FontFace::SansSerif:
      return L"MS Sans Serif";
    case layout::FontFace::Serif:
      return L"MS Serif";
    case layout::FontFace::Arial:
      return L"Arial";
    case layout::FontFace::TimesNewRoman:
      return L"Times New Roman";
  }
  return L"MS Sans Serif";  // unreachable: every face has its name above
}

}  // namespace

ScopedFont CreateLayoutFont(const layout::Font& font, UINT dpi) {
  return CreatePixelFont(FaceName(font.face),
                         layout::ScaleLength(font.pixels, static_cast<int>(dpi)),
                         font.bold ? FW_BOLD : FW_NORMAL);
}

}  // namespace monvirta::win32
