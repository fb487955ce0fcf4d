// Prints the two amount fields of a running converter window, read from this other
// process with WM_GETTEXT, as "euro=<text>" and "pta=<text>" lines in UTF-8. Exits 1 when
// no converter window is found.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/utf16.h"
#include "ui/win32/controls.h"
#include "ui/win32/converter_window.h"

namespace {

std::wstring FieldText(HWND window, int id) {
  const HWND field = GetDlgItem(window, id);
  wchar_t text[256] = L"";
  SendMessageW(field, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  return text;
}

}  // namespace

int main() {
  const HWND window = FindWindowW(L"TwndIconic", L"Monvirta");
  if (!window) return 1;
  using monvirta::win32::Utf8;
  std::printf("euro=%s\npta=%s\n", Utf8(FieldText(window, monvirta::win32::kEuroFieldId)).c_str(),
              Utf8(FieldText(window, monvirta::win32::kPesetaFieldId)).c_str());
  return 0;
}
