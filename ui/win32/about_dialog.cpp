#include "ui/win32/about_dialog.h"

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/number_text.h"
#include "platform/autostart.h"
#include "platform/memory_status.h"
#include "platform/web_link.h"
#include "platform/win32/controls.h"
#include "platform/win32/dpi.h"
#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "resources/maker.h"
#include "ui/common/about_fit.h"
#include "ui/common/layout.h"
#include "ui/common/texts.h"
#include "ui/win32/handler_errors.h"
#include "ui/win32/scaled_layout.h"
#include "ui/win32/screen_centre.h"

namespace monvirta::win32 {
namespace {

constexpr COLORREF kMaroon = RGB(128, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

constexpr const layout::AboutLayout& kLayout = layout::kAbout;

// The program's other windows take no input while the dialog is open.
class ThreadWindowsDisabled {
 public:
  ThreadWindowsDisabled() {
    EnumThreadWindows(GetCurrentThreadId(), &ThreadWindowsDisabled::Disable,
                      reinterpret_cast<LPARAM>(&disabled_));
  }
  ~ThreadWindowsDisabled() { Restore(); }
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

  void Restore() {
    for (HWND window : disabled_) EnableWindow(window, TRUE);
    disabled_.clear();
  }

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM list) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    }
    return TRUE;
  }

  std::vector<HWND> disabled_;
};

// The rectangle `control`'s text takes in the control's font: on one line, or wrapped at
// `width` with DT_WORDBREAK.
RECT TextExtent(HWND control, UINT format, int width = 0) {
  const std::wstring text = WindowText(control);
  RECT extent{0, 0, width, 0};
  const WindowDc dc(control);
  const Selection font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  DrawTextW(dc.get(), text.c_str(), -1, &extent, DT_CALCRECT | format);
  return extent;
}

Size SingleLineSize(HWND control, UINT prefix = DT_NOPREFIX) {
  const RECT extent = TextExtent(control, DT_SINGLELINE | prefix);
  return {extent.right - extent.left, extent.bottom - extent.top};
}

// An option's round mark and the gap before its caption: the mark as the system metrics
// give it for the DPI, and a digit's width, which holds the system's gap and the focus
// rectangle drawn around the caption.
Size OptionMarkSize(HWND option, UINT dpi) {
  INT digit = 0;
  {
    const WindowDc dc(option);
    const Selection font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(option, WM_GETFONT, 0, 0)));
    GetCharWidth32W(dc.get(), L'0', L'0', &digit);
  }
  return {SystemMetricForDpi(SM_CXMENUCHECK, dpi) + digit, SystemMetricForDpi(SM_CYMENUCHECK, dpi)};
}

// A push button's caption with its 3-D edges (three pixels on a default button) and a
// margin of as much again on each side.
Size ButtonSize(HWND button, UINT dpi) {
  const Size caption = SingleLineSize(button, 0);
  const int edges = 2 * 2 * ScaleForDpi(3, dpi);
  return {caption.width + edges, caption.height + edges};
}

RECT RectOf(const layout::Place& place) {
  return {place.left, place.top, layout::Right(place), layout::Bottom(place)};
}

class AboutDialog {
 public:
  AboutDialog(HINSTANCE instance, ThreadWindowsDisabled& disabled)
      : instance_(instance), disabled_(disabled) {}

  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void Build();
  void LayOut();
  HWND AddControl(const wchar_t* window_class, std::string_view text, DWORD style, int id,
                  const layout::Place& place, HFONT font);
  void Close(int result);

  void ShowMemoryAndOption();
  void ApplyStartOption();
  void OpenWebLink();

  HINSTANCE instance_;
  ThreadWindowsDisabled& disabled_;
  HWND dialog_ = nullptr;
  UINT dpi_ = kDesignDpi;
  layout::AboutLayout places_ = layout::kAbout;
  ScopedFont title_font_;
  ScopedFont credits_font_;
  ScopedFont figures_font_;
  ScopedFont form_font_;
  ScopedIcon icon_;
};

INT_PTR CALLBACK AboutDialog::DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lparam);
  auto* self = reinterpret_cast<AboutDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  if (!self) return FALSE;
  if (message == WM_INITDIALOG) self->dialog_ = dialog;
  return GuardedCall(dialog, TRUE, [&] { return self->Handle(message, wparam, lparam); });
}

INT_PTR AboutDialog::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      Build();
      ShowMemoryAndOption();
      LayOut();
      // The focus is placed here, not by the system.
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case about_control::kOkButton:
          // The dialog closes with OK even when applying the option fails.
          GuardedCall(dialog_, false, [&] {
            ApplyStartOption();
            return true;
          });
          Close(IDOK);
          return TRUE;
        case about_control::kWebLink:
          if (HIWORD(wparam) == STN_CLICKED) OpenWebLink();
          return TRUE;
        case IDCANCEL:
          // Escape does nothing in this dialog.
          return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      Close(IDCANCEL);
      return TRUE;
    case WM_SETCURSOR: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(wparam));
      if (id != about_control::kWebLink && id != about_control::kOkButton) return FALSE;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
      if (id != about_control::kTitle && id != about_control::kWebLink) return FALSE;
      const HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, id == about_control::kTitle ? kMaroon : kBlue);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_PAINT: {
      const PaintDc paint(dialog_);
      // The two bottom lines and the panel's raised edge.
      RECT upper_rule = RectOf(places_.upper_rule);
      RECT lower_rule = RectOf(places_.lower_rule);
      RECT option_panel = RectOf(places_.option_panel);
      DrawEdge(paint.get(), &upper_rule, EDGE_ETCHED, BF_BOTTOM);
      DrawEdge(paint.get(), &lower_rule, EDGE_ETCHED, BF_BOTTOM);
      DrawEdge(paint.get(), &option_panel, BDR_RAISEDINNER, BF_RECT);
      return TRUE;
    }
  }
  return FALSE;
}

HWND AboutDialog::AddControl(const wchar_t* window_class, std::string_view text, DWORD style,
                             int id, const layout::Place& place, HFONT font) {
  return CreateChildControl(dialog_, window_class, Utf16(text).c_str(), style, id,
                            PlaceRect(place, dpi_), font);
}

void AboutDialog::Build() {
  // Topmost, or the always-on-top converter window would cover its middle. Made so before
  // it owns its topmost tooltip: made so afterwards, wine leaves the dialog itself unmarked.
  SetWindowPos(dialog_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  dpi_ = DpiOfWindow(dialog_);
  title_font_ = CreateLayoutFont(kLayout.title_font, dpi_);
  credits_font_ = CreateLayoutFont(kLayout.credits_font, dpi_);
  figures_font_ = CreateLayoutFont(kLayout.memory_font, dpi_);
  form_font_ = CreateLayoutFont(kLayout.form_font, dpi_);

  // Creation order is tab order: the button first, then the two options, placed in the
  // panel, as one group.
  using namespace about_control;
  const HWND button =
      AddControl(WC_BUTTONW, texts::kAboutOk, WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, kOkButton,
                 kLayout.ok_button, form_font_.get());
  AddControl(WC_BUTTONW, texts::kAboutOpen, WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, kOpenOption,
             Inside(kLayout.option_panel, kLayout.open_option), form_font_.get());
  AddControl(WC_BUTTONW, texts::kAboutDontOpen, BS_AUTORADIOBUTTON, kDontOpenOption,
             Inside(kLayout.option_panel, kLayout.dont_open_option), form_font_.get());

  // The figures' boxes overlap by a pixel, as the rows do: a label lying below another in
  // the Z order keeps out of it.
  constexpr DWORD kLabel = SS_NOPREFIX | WS_CLIPSIBLINGS;
  const HWND image =
      AddControl(WC_STATICW, "", WS_GROUP | SS_ICON | SS_CENTERIMAGE, kIcon, kLayout.icon, nullptr);
  AddControl(WC_STATICW, texts::kAboutVersion, kLabel | SS_LEFTNOWORDWRAP, kTitle, kLayout.title,
             title_font_.get());
  AddControl(WC_STATICW, MONVIRTA_CREDITS, kLabel | SS_RIGHT, kCredits, kLayout.credits,
             credits_font_.get());
  AddControl(WC_STATICW, MONVIRTA_MAKER_URL, kLabel | SS_RIGHT | SS_NOTIFY, kWebLink,
             kLayout.web_link, form_font_.get());
  AddControl(WC_STATICW, texts::kAboutMemoryLabel, kLabel | SS_LEFTNOWORDWRAP, kMemoryLabel,
             kLayout.memory_label, figures_font_.get());
  AddControl(WC_STATICW, texts::kAboutFreeLabel, kLabel | SS_LEFTNOWORDWRAP, kFreeLabel,
             kLayout.free_label, figures_font_.get());
  // The free memory first, so that it lies above the total where their boxes overlap.
  AddControl(WC_STATICW, "", kLabel | SS_RIGHT, kFreeMemory, kLayout.free_value,
             figures_font_.get());
  AddControl(WC_STATICW, "", kLabel | SS_RIGHT, kMemory, kLayout.memory_value, figures_font_.get());

  const int icon_size = ScaleForDpi(kLayout.icon_size, dpi_);
  icon_.Reset(
      static_cast<HICON>(LoadImageW(instance_, L"MAINICON", IMAGE_ICON, icon_size, icon_size, 0)));
  if (icon_) SendMessageW(image, STM_SETICON, reinterpret_cast<WPARAM>(icon_.get()), 0);

  // Owned by the dialog, so destroyed with it.
  const HWND tooltip = CreateTooltip(dialog_, 0);
  AddTooltipTool(tooltip, GetDlgItem(dialog_, kOpenOption), Utf16(texts::kAboutOpenHint));
  AddTooltipTool(tooltip, GetDlgItem(dialog_, kDontOpenOption), Utf16(texts::kAboutDontOpenHint));

  SendMessageW(dialog_, DM_SETDEFID, kOkButton, 0);
  SetFocus(button);
}

// Every control where its text, measured with its font, has room; the dialog around them,
// centred on the screen.
void AboutDialog::LayOut() {
  using namespace about_control;
  const auto control = [&](int id) { return GetDlgItem(dialog_, id); };
  // The credits wrap at their box's width.
  const RECT credits = PlaceRect(kLayout.credits, dpi_);
  const layout::AboutTextSizes texts{
      .title = SingleLineSize(control(kTitle)),
      .credits_height =
          TextExtent(control(kCredits), DT_WORDBREAK | DT_NOPREFIX, credits.right - credits.left)
              .bottom,
      .web_link = SingleLineSize(control(kWebLink)),
      .memory_label = SingleLineSize(control(kMemoryLabel)),
      .free_label = SingleLineSize(control(kFreeLabel)),
      .memory_value = SingleLineSize(control(kMemory)),
      .free_value = SingleLineSize(control(kFreeMemory)),
      .open_option = SingleLineSize(control(kOpenOption), 0),
      .dont_open_option = SingleLineSize(control(kDontOpenOption), 0),
      .option_mark = OptionMarkSize(control(kOpenOption), dpi_),
      .ok_button = ButtonSize(control(kOkButton), dpi_),
  };
  places_ = layout::FitAboutLayout(texts, static_cast<int>(dpi_));

  const auto move = [&](int id, const layout::Place& place) {
    MoveWindow(control(id), place.left, place.top, place.width, place.height, FALSE);
  };
  move(kIcon, places_.icon);
  move(kTitle, places_.title);
  move(kCredits, places_.credits);
  move(kWebLink, places_.web_link);
  move(kMemoryLabel, places_.memory_label);
  move(kFreeLabel, places_.free_label);
  move(kMemory, places_.memory_value);
  move(kFreeMemory, places_.free_value);
  move(kOpenOption, Inside(places_.option_panel, places_.open_option));
  move(kDontOpenOption, Inside(places_.option_panel, places_.dont_open_option));
  move(kOkButton, places_.ok_button);

  const SIZE outer = OuterSizeForClient(places_.client.width, places_.client.height, kDialogStyle,
                                        GetWindowLongW(dialog_, GWL_EXSTYLE), dpi_);
  const POINT centred = ScreenCentredOrigin(outer);
  SetWindowPos(dialog_, nullptr, centred.x, centred.y, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The memory figures, and the option as it stands, so that "&Aceptar" at once keeps it.
void AboutDialog::ShowMemoryAndOption() {
  const MemoryStatus memory = ReadMemoryStatus();
  SetDlgItemTextW(
      dialog_, about_control::kMemory,
      Utf16(FormatAmount(kMemoryPattern, static_cast<int64_t>(memory.total_kb))).c_str());
  SetDlgItemTextW(
      dialog_, about_control::kFreeMemory,
      Utf16(FormatAmount(kMemoryPattern, static_cast<int64_t>(memory.available_kb))).c_str());
  CheckRadioButton(
      dialog_, about_control::kOpenOption, about_control::kDontOpenOption,
      AutostartEnabled() ? about_control::kOpenOption : about_control::kDontOpenOption);
}

void AboutDialog::ApplyStartOption() {
  SetAutostart(IsDlgButtonChecked(dialog_, about_control::kOpenOption) == BST_CHECKED);
}

void AboutDialog::OpenWebLink() {
  OpenWebAddress(MONVIRTA_MAKER_URL);
}

// The other windows are enabled again before the dialog goes, so that the activation
// returns to them and not to another program.
void AboutDialog::Close(int result) {
  disabled_.Restore();
  EndDialog(dialog_, result);
}

}  // namespace

bool ShowAboutDialog(HINSTANCE instance) {
  ThreadWindowsDisabled disabled;
  AboutDialog about(instance, disabled);
  const INT_PTR result =
      RunEmptyDialog(instance, nullptr, Utf16(texts::kAboutCaption), kDialogStyle,
                     &AboutDialog::DialogProc, reinterpret_cast<LPARAM>(&about));
  return result == IDOK;
}

}  // namespace monvirta::win32
