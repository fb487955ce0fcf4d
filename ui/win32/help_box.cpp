/*
 * Shows the help text in a modal dialog that starts empty and is filled by hand. ShowHelpBox
 * prepares the text and font first and passes their address as the dialog's parameter; on
 * WM_INITDIALOG the box is measured from them, given its controls, centred and focused. OK, Escape
 * and the close box all end it through WM_COMMAND.
 */
#include "ui/win32/help_box.h"

#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "ui/common/help_box_layout.h"
#include "ui/common/help_text.h"
#include "ui/common/layout.h"
#include "ui/common/texts.h"
#include "ui/win32/controls.h"
#include "ui/win32/handler_errors.h"
#include "ui/win32/scaled_layout.h"
#include "ui/win32/screen_centre.h"
#include "ui/win32/thread_windows_disabled.h"

namespace monvirta::win32 {
namespace {

constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Lives on ShowHelpBox's stack for as long as the dialog runs. The controls use the font without
// owning it, so it must not go before they do.
struct HelpBoxContent {
  std::wstring text;
  ScopedFont font;
};

// The lines, each ended as this system ends lines, the last one not.
std::wstring HelpBoxText() {
  std::wstring text;
  for (size_t i = 0; i < kHelpLines.size(); ++i) {
    if (i > 0) text += L"\r\n";
    text += Utf16(kHelpLines[i]);
  }
  return text;
}

ScopedFont MessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    return ScopedFont(CreateFontIndirectW(&metrics.lfMessageFont));
  }
  // The stock font is copied by its description, so the caller gets a font of its own to delete on
  // either path.
  LOGFONTW fallback{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof fallback, &fallback);
  return ScopedFont(CreateFontIndirectW(&fallback));
}

// Laid out as the system's own message boxes, in dialog units of the message font.
void LayOut(HWND dialog, const HelpBoxContent& content) {
  TEXTMETRICW metrics;
  SIZE alphabet;
  // Going in, right is the wrapping limit; DrawTextW's measuring pass puts the text's real right
  // and bottom here. With left and top at 0, those two are also its width and height.
  RECT text{0, 0, HelpTextWrapWidth(GetSystemMetrics(SM_CXSCREEN)), 0};
  {
    const WindowDc dc(dialog);
    // Declared after the DC, so destroyed before it. The letters and the text must both be
    // measured in the message font, or the dialog units and the wrapping would not match what the
    // controls draw.
    const Selection font(dc.get(), content.font.get());
    GetTextMetricsW(dc.get(), &metrics);
    GetTextExtentPoint32W(dc.get(), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52,
                          &alphabet);
    DrawTextW(dc.get(), content.text.c_str(), -1, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  }
  const HelpBoxPlaces places = LayOutHelpBox(MessageBoxMeasures(
      DialogBaseUnitsOf(alphabet.cx, metrics.tmHeight),
      {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)}, {text.right, text.bottom}));

  const HWND icon =
      CreateChildControl(dialog, L"STATIC", nullptr, SS_ICON, kHelpBoxIconId, RectOf(places.icon));
  SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_INFORMATION)), 0);
  CreateChildControl(dialog, L"STATIC", content.text.c_str(), SS_LEFT | SS_NOPREFIX, kHelpBoxTextId,
                     RectOf(places.text), content.font.get());
  const HWND button = CreateChildControl(dialog, L"BUTTON", Utf16(texts::kAcceptButton).c_str(),
                                         BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, RectOf(places.button),
                                         content.font.get());

  RECT outer{0, 0, places.client.width, places.client.height};
  // The styles are read back from the dialog itself, so the frame added is that of the window as
  // it was really made.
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
  // An exception is reported and the message then counts as not handled.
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

void ShowHelpBox(HINSTANCE instance, HWND owner, HWND converter) {
  const HelpBoxContent content{HelpBoxText(), MessageFont()};
  {
    // A modal dialog disables just its owner, here the hidden application window, so the thread's
    // other windows need this guard. The block ends it before the converter is activated again.
    const ThreadWindowsDisabled disabled;
    RunEmptyDialog(instance, owner, Utf16(texts::kHelpCaption), kBoxStyle, HelpBoxProc,
                   reinterpret_cast<LPARAM>(&content));
  }
  // A converter hidden behind its icon stays as it is.
  if (IsWindowVisible(converter)) SetActiveWindow(converter);
}

}  // namespace monvirta::win32
