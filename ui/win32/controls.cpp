/*
 * Wraps the Win32 calls that make child controls, fonts, modal dialogs and tooltips.
 * RunEmptyDialog builds its dialog template in memory, and both tooltip text functions go through
 * SendToolInfo, so that a tool is added and later found under the same identity. Dialogs and
 * tooltips are created inside a ModernControlsScope, while CreateChildControl opens none and
 * relies on its caller's.
 */
#include "ui/win32/controls.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

#include "ui/win32/dpi.h"
#include "ui/win32/modern_controls.h"

namespace monvirta::win32 {
namespace {

void SendToolInfo(HWND tooltip, UINT message, HWND tool, const std::wstring& text) {
  TTTOOLINFOW info{};
  // The size every version of the common controls accepts.
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  // The tool is identified by its own window handle together with its parent, and TTF_SUBCLASS
  // lets the tooltip watch the tool's mouse messages without any relaying by the parent.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = GetParent(tool);
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tooltip, message, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace

HWND CreateChildControl(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style,
                        int id, RECT place, HFONT font) {
  const HWND control = CreateWindowExW(
      0, window_class, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
      place.right - place.left, place.bottom - place.top, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
  if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

ScopedFont CreatePixelFont(const wchar_t* face, int height, int weight) {
  // A negative height asks for the character height, whereas a positive one would be taken as the
  // cell height, which includes internal leading.
  return ScopedFont(CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, face));
}

INT_PTR RunEmptyDialog(HINSTANCE instance, HWND owner, std::wstring_view caption, DWORD style,
                       DLGPROC procedure, LPARAM parameter) {
  DLGTEMPLATE header{};
  header.style = style;
  // The header is 18 bytes, thus 9 words. Its zeroed item count says that no controls follow, and
  // the menu, class and caption must come after it in exactly this order.
  std::vector<WORD> words(sizeof header / sizeof(WORD));
  std::memcpy(words.data(), &header, sizeof header);
  words.push_back(0);  // no menu
  words.push_back(0);  // the standard dialog class
  words.insert(words.end(), caption.begin(), caption.end());
  words.push_back(0);
  // Has to live until the modal call returns, since the procedure creates its controls during that
  // call.
  const ModernControlsScope modern_controls;
  return DialogBoxIndirectParamW(instance, reinterpret_cast<const DLGTEMPLATE*>(words.data()),
                                 owner, procedure, parameter);
}

HWND CreateTooltip(HWND owner, DWORD style) {
  const ModernControlsScope modern_controls;
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE)),
                         nullptr);
}

void AddTooltipTool(HWND tooltip, HWND tool, const std::wstring& text) {
  SendToolInfo(tooltip, TTM_ADDTOOLW, tool, text);
}

void UpdateTooltipText(HWND tooltip, HWND tool, const std::wstring& text) {
  SendToolInfo(tooltip, TTM_UPDATETIPTEXTW, tool, text);
}

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  if (text.empty()) return text;
  // The count includes the terminating null, which lands on the string's own terminator: for "abc"
  // the size is 3 and the count 4.
  const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1);
  // The reported length may exceed the text really copied, so the string is cut to the copied
  // count, or to nothing if the call fails.
  text.resize(copied > 0 ? copied : 0);
  return text;
}

}  // namespace monvirta::win32
