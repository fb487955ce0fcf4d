#include "ui/win32/about_dialog.h"

#include <commctrl.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/autostart.h"
#include "platform/memory_status.h"
#include "platform/web_link.h"
#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "ui/common/about_model.h"
#include "ui/common/texts.h"
#include "ui/win32/controls.h"
#include "ui/win32/dpi.h"
#include "ui/win32/error_box.h"
#include "ui/win32/handler_errors.h"
#include "ui/win32/scaled_layout.h"
#include "ui/win32/screen_centre.h"
#include "ui/win32/thread_windows_disabled.h"

namespace monvirta::win32 {
namespace {

using enum layout::AboutPlace;
using about_control::IdOf;

// The machine's memory and the start-at-log-on entry as they are now.
AboutContent SystemAboutContent() {
  const MemoryStatus memory = ReadMemoryStatus();
  return AboutContentFor(memory.total_kb, memory.available_kb, AutostartEnabled());
}

constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The figures' boxes overlap by a pixel, as the rows do: a label lying below another in the
// Z order keeps out of it.
constexpr DWORD kLabel = SS_NOPREFIX | WS_CLIPSIBLINGS;

struct Control {
  layout::AboutPlace place;
  const wchar_t* window_class;
  DWORD style;
};

// Creation order is tab order: the button first, then the two options as one group. The
// free memory comes before the total, so that it lies above it where their boxes overlap.
constexpr Control kControls[] = {
    {OkButton, WC_BUTTONW, WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    {OpenOption, WC_BUTTONW, WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON},
    {DontOpenOption, WC_BUTTONW, BS_AUTORADIOBUTTON},
    {Icon, WC_STATICW, WS_GROUP | SS_ICON | SS_CENTERIMAGE},
    {Title, WC_STATICW, kLabel | SS_LEFTNOWORDWRAP},
    {Credits, WC_STATICW, kLabel | SS_RIGHT},
    {WebLink, WC_STATICW, kLabel | SS_RIGHT | SS_NOTIFY},
    {MemoryLabel, WC_STATICW, kLabel | SS_LEFTNOWORDWRAP},
    {FreeLabel, WC_STATICW, kLabel | SS_LEFTNOWORDWRAP},
    {FreeValue, WC_STATICW, kLabel | SS_RIGHT},
    {MemoryValue, WC_STATICW, kLabel | SS_RIGHT},
};

std::optional<layout::AboutPlace> PlaceOfControl(HWND control) {
  const int id = GetDlgCtrlID(control);
  for (const layout::AboutPlace place : layout::kAboutPlaces) {
    if (IdOf(place) == id) return place;
  }
  return std::nullopt;
}

// The dialog's texts measured with its controls' fonts.
class ControlMeasure final : public AboutMeasure {
 public:
  ControlMeasure(HWND dialog, UINT dpi) : dialog_(dialog), dpi_(dpi) {}

  Size LineSize(layout::AboutPlace place, std::string_view text) const override {
    const RECT extent = Extent(place, text, DT_SINGLELINE);
    return {extent.right - extent.left, extent.bottom - extent.top};
  }

  int WrappedHeight(layout::AboutPlace place, std::string_view text, int width) const override {
    return Extent(place, text, DT_WORDBREAK, width).bottom;
  }

  // The mark as the system metrics give it for the DPI, and a digit's width, which holds
  // the system's gap and the focus rectangle drawn around the caption.
  Size OptionMark() const override {
    INT digit = 0;
    const HWND option = GetDlgItem(dialog_, IdOf(OpenOption));
    {
      const WindowDc dc(option);
      const Selection font(dc.get(),
                           reinterpret_cast<HFONT>(SendMessageW(option, WM_GETFONT, 0, 0)));
      GetCharWidth32W(dc.get(), L'0', L'0', &digit);
    }
    return {SystemMetricForDpi(SM_CXMENUCHECK, dpi_) + digit,
            SystemMetricForDpi(SM_CYMENUCHECK, dpi_)};
  }

  // The default button's 3-D edge and a margin of as much again.
  int ButtonEdge() const override {
    return 2 * layout::ScaleLength(layout::kAbout.button_edge, static_cast<int>(dpi_));
  }

 private:
  RECT Extent(layout::AboutPlace place, std::string_view text, UINT format, int width = 0) const {
    const HWND control = GetDlgItem(dialog_, IdOf(place));
    RECT extent{0, 0, width, 0};
    const WindowDc dc(control);
    const Selection font(dc.get(),
                         reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    DrawTextW(dc.get(), Utf16(text).c_str(), -1, &extent, DT_CALCRECT | DT_NOPREFIX | format);
    return extent;
  }

  HWND dialog_;
  UINT dpi_;
};

class AboutDialog final : public AboutDialogView {
 public:
  AboutDialog(HINSTANCE instance, ThreadWindowsDisabled& disabled)
      : instance_(instance), disabled_(disabled), content_(SystemAboutContent()) {}

  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

  bool OpenOptionChosen() const override {
    return IsDlgButtonChecked(dialog_, IdOf(OpenOption)) == BST_CHECKED;
  }
  void SetOpenAtLogOn(bool open) override { SetAutostart(open); }
  bool OpenWebAddress(std::string_view address) override {
    return monvirta::OpenWebAddress(address);
  }
  void ShowErrorBox(const ErrorBox& box) override { win32::ShowErrorBox(dialog_, box); }
  // The other windows are enabled again before the dialog goes, so that the activation
  // returns to them and not to another program.
  void Close(bool accepted) override {
    disabled_.Restore();
    EndDialog(dialog_, accepted ? IDOK : IDCANCEL);
  }

 private:
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Key(AboutKeyEffect effect);
  void Build();
  HFONT FontFor(layout::AboutPlace place);
  void LayOut();

  HINSTANCE instance_;
  ThreadWindowsDisabled& disabled_;
  const AboutContent content_;
  HWND dialog_ = nullptr;
  UINT dpi_ = kDesignDpi;
  layout::AboutLayout places_ = layout::kAbout;
  std::vector<std::pair<const layout::Font*, ScopedFont>> fonts_;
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
      LayOut();
      // The focus is placed here, not by the system.
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        // A and Alt+A reach the button through the accelerator letter of its text.
        case IDOK:
          AcceptAbout(*this);
          return TRUE;
        case IdOf(WebLink):
          if (HIWORD(wparam) == STN_CLICKED) FollowAboutWebLink(*this);
          return TRUE;
        case IDCANCEL:  // Escape
          return Key(AboutKeyEffectOf(true, 0, {}));
      }
      return FALSE;
    case WM_CLOSE:
      Close(false);
      return TRUE;
    case WM_SETCURSOR: {
      const std::optional<layout::AboutPlace> place =
          PlaceOfControl(reinterpret_cast<HWND>(wparam));
      if (!place || !AboutShowsHand(*place)) return FALSE;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
      const std::optional<layout::AboutPlace> place =
          PlaceOfControl(reinterpret_cast<HWND>(lparam));
      const std::optional<Colour> colour = place ? AboutTextColour(*place) : std::nullopt;
      if (!colour) return FALSE;
      const HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(colour->red, colour->green, colour->blue));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_PAINT: {
      const PaintDc paint(dialog_);
      // The two bottom lines and the panel's raised edge.
      RECT upper_rule = RectOf(places_[UpperRule]);
      RECT lower_rule = RectOf(places_[LowerRule]);
      RECT option_panel = RectOf(places_[OptionPanel]);
      DrawEdge(paint.get(), &upper_rule, EDGE_ETCHED, BF_BOTTOM);
      DrawEdge(paint.get(), &lower_rule, EDGE_ETCHED, BF_BOTTOM);
      DrawEdge(paint.get(), &option_panel, BDR_RAISEDINNER, BF_RECT);
      return TRUE;
    }
  }
  return FALSE;
}

INT_PTR AboutDialog::Key(AboutKeyEffect effect) {
  switch (effect) {
    case AboutKeyEffect::Accept:
      AcceptAbout(*this);
      break;
    case AboutKeyEffect::Usual:
      Close(false);
      break;
    case AboutKeyEffect::Nothing:
      break;
  }
  return TRUE;
}

// The layout's fonts at the dialog's DPI, each made once.
HFONT AboutDialog::FontFor(layout::AboutPlace place) {
  const layout::Font* font = AboutFont(place);
  if (!font) return nullptr;
  for (const auto& [made_for, made] : fonts_) {
    if (made_for == font) return made.get();
  }
  return fonts_.emplace_back(font, CreateLayoutFont(*font, dpi_)).second.get();
}

void AboutDialog::Build() {
  // Topmost, or the always-on-top converter window would cover its middle. Made so before
  // it owns its topmost tooltip: made so afterwards, wine leaves the dialog itself unmarked.
  SetWindowPos(dialog_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  dpi_ = DpiOfWindow(dialog_);
  // Owned by the dialog, so destroyed with it.
  const HWND tooltip = CreateTooltip(dialog_, 0);
  for (const Control& control : kControls) {
    const HWND created = CreateChildControl(
        dialog_, control.window_class, Utf16(AboutText(control.place, content_)).c_str(),
        control.style, IdOf(control.place), PlaceRect(layout::kAbout.InDialog(control.place), dpi_),
        FontFor(control.place));
    if (const std::string_view hint = AboutHint(control.place); !hint.empty()) {
      AddTooltipTool(tooltip, created, Utf16(hint));
    }
  }
  CheckRadioButton(dialog_, IdOf(OpenOption), IdOf(DontOpenOption),
                   IdOf(content_.open_at_log_on ? OpenOption : DontOpenOption));

  const int icon_size = layout::ScaleLength(layout::kAbout.icon_size, static_cast<int>(dpi_));
  icon_.Reset(
      static_cast<HICON>(LoadImageW(instance_, L"MAINICON", IMAGE_ICON, icon_size, icon_size, 0)));
  if (icon_) {
    SendDlgItemMessageW(dialog_, IdOf(Icon), STM_SETICON, reinterpret_cast<WPARAM>(icon_.get()), 0);
  }

  SendMessageW(dialog_, DM_SETDEFID, IDOK, 0);
  SetFocus(GetDlgItem(dialog_, IDOK));
}

// Every control where its text, measured with its font, has room; the dialog around them,
// centred on the screen.
void AboutDialog::LayOut() {
  places_ = FitAboutDialog(ControlMeasure(dialog_, dpi_), content_, static_cast<int>(dpi_));
  for (const layout::AboutPlace place : layout::kAboutPlaces) {
    if (const HWND control = GetDlgItem(dialog_, IdOf(place))) {
      const layout::Place at = places_.InDialog(place);
      MoveWindow(control, at.left, at.top, at.width, at.height, FALSE);
    }
  }
  const SIZE outer = OuterSizeForClient(places_.client.width, places_.client.height, kDialogStyle,
                                        GetWindowLongW(dialog_, GWL_EXSTYLE), dpi_);
  const POINT centred = ScreenCentredOrigin(outer);
  SetWindowPos(dialog_, nullptr, centred.x, centred.y, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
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
