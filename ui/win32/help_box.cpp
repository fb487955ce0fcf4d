#include "ui/win32/help_box.h"

#include <algorithm>

#include "platform/win32/controls.h"
#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "ui/common/help_text.h"
#include "ui/common/layout.h"
#include "ui/common/texts.h"
#include "ui/win32/handler_errors.h"
#include "ui/win32/screen_centre.h"

namespace monvirta::win32 {
namespace {

constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

struct HelpBoxContent {
  std::wstring text;
  ScopedFont font;
};

ScopedFont MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return ScopedFont(CreateFontIndirectW(&metrics.lfMessageFont));
  }
  LOGFONTW fallback{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof fallback, &fallback);
  return ScopedFont(CreateFontIndirectW(&fallback));
}

// Margins and button size in dialog units of the message font, as the system's own
// message boxes use them.
void LayOut(HWND dialog, const HelpBoxContent& content) {
  TEXTMETRICW metrics;
  SIZE alphabet;
  RECT text{0, 0, HelpTextWrapWidth(GetSystemMetrics(SM_CXSCREEN)), 0};
  {
    const WindowDc dc(dialog);
    const Selection font(dc.get(), content.font.get());
    GetTextMetricsW(dc.get(), &metrics);
    GetTextExtentPoint32W(dc.get(), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52,
                          &alphabet);
    DrawTextW(dc.get(), content.text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  }
  const int unit_x = (alphabet.cx / 26 + 1) / 2;
  const int unit_y = metrics.tmHeight;

  const layout::MessageBoxLayout& box = layout::kMessageBox;
  const int margin_x = MulDiv(box.margin, unit_x, 4);
  const int margin_y = MulDiv(box.margin, unit_y, 8);
  const int spacing_x = MulDiv(box.spacing, unit_x, 4);
  const int spacing_y = MulDiv(box.spacing, unit_y, 8);
  const int button_width = MulDiv(box.button.width, unit_x, 4);
  const int button_height = MulDiv(box.button.height, unit_y, 8);
  const int icon_width = GetSystemMetrics(SM_CXICON);
  const int icon_height = GetSystemMetrics(SM_CYICON);

  const int text_left = margin_x + icon_width + spacing_x;
  const int content_height = std::max<int>(icon_height, text.bottom);
  const int client_width =
      std::max<int>(icon_width + spacing_x + text.right, button_width) + 2 * margin_x;
  const int button_top = margin_y + content_height + spacing_y;
  const int client_height = button_top + button_height + margin_y;

  const HWND icon =
      CreateChildControl(dialog, L"STATIC", nullptr, SS_ICON, kHelpBoxIconId,
                         {margin_x, margin_y, margin_x + icon_width, margin_y + icon_height});
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)), 0);
  CreateChildControl(dialog, L"STATIC", content.text.c_str(), SS_LEFT | SS_NOPREFIX, kHelpBoxTextId,
                     {text_left, margin_y, text_left + text.right, margin_y + text.bottom},
                     content.font.get());
  const int button_left = (client_width - button_width) / 2;
  const HWND button = CreateChildControl(
      dialog, L"BUTTON", Utf16(texts::kHelpButton).c_str(), BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
      {button_left, button_top, button_left + button_width, button_top + button_height},
      content.font.get());

  RECT outer{0, 0, client_width, client_height};
  AdjustWindowRectEx(&outer, GetWindowLongW(dialog, GWL_STYLE), FALSE,
                     GetWindowLongW(dialog, GWL_EXSTYLE));
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const POINT origin = ScreenCentredOrigin({width, height});
  // Topmost, or the always-on-top converter window would cover the middle of the box.
  SetWindowPos(dialog, HWND_TOPMOST, origin.x, origin.y, width, height, 0);
  SetFocus(button);
}

INT_PTR CALLBACK HelpBoxProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return GuardedCall(dialog, FALSE, [&]() -> INT_PTR {
    switch (message) {
      case WM_INITDIALOG:
        LayOut(dialog, *reinterpret_cast<const HelpBoxContent*>(lparam));
        return FALSE;  // the focus is set
      case WM_COMMAND:
        // IDCANCEL comes from Escape and from the close box.
        if (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL) {
          EndDialog(dialog, LOWORD(wparam));
          return TRUE;
        }
        break;
    }
    return FALSE;
  });
}

}  // namespace

std::wstring HelpBoxText(std::string_view help_text) {
  std::wstring text;
  for (const wchar_t character : Utf16(help_text)) {
    text += character;
    if (character == L'\r') text += L'\n';
  }
  return text;
}

void ShowHelpBox(HINSTANCE instance, HWND owner, HWND window_to_disable) {
  const HelpBoxContent content{HelpBoxText(HELP_TEXT), MessageFont()};
  EnableWindow(window_to_disable, FALSE);
  RunEmptyDialog(instance, owner, Utf16(texts::kHelpCaption), kBoxStyle, HelpBoxProc,
                 reinterpret_cast<LPARAM>(&content));
  EnableWindow(window_to_disable, TRUE);
  if (IsWindowVisible(window_to_disable)) SetActiveWindow(window_to_disable);
}

}  // namespace monvirta::win32
