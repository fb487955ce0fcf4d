#include "ui/win32/converter_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <vector>

#include "core/error.h"
#include "platform/locale_separators.h"
#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "ui/common/converter_fit.h"
#include "ui/common/texts.h"
#include "ui/common/window_position.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/controls.h"
#include "ui/win32/dpi.h"
#include "ui/win32/error_box.h"
#include "ui/win32/handler_errors.h"
#include "ui/win32/help_box.h"
#include "ui/win32/popup_menu.h"
#include "ui/win32/scaled_layout.h"
#include "ui/win32/single_instance.h"

namespace monvirta::win32 {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// A tool window has no taskbar button and is left out of the task switcher.
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr const layout::ConverterLayout& kLayout = layout::kConverter;

void RegisterWindowClass(HINSTANCE instance, WNDPROC window_procedure) {
  WNDCLASSEXW window_class{};
  if (GetClassInfoExW(instance, kConverterWindowClass, &window_class)) return;
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = window_procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, L"MAINICON");
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = kConverterWindowClass;
  if (!RegisterClassExW(&window_class)) throw Error("RegisterClassEx");
}

// Clipped by its siblings: the peseta label's box overlaps the field's edge, which the field
// above it draws.
HWND CreateLabel(HWND parent, int id, std::string_view caption, const layout::Place& place,
                 HFONT font) {
  return CreateChildControl(parent, L"STATIC", Utf16(caption).c_str(),
                            SS_LEFT | SS_NOPREFIX | WS_CLIPSIBLINGS, id, RectOf(place), font);
}

// A place already scaled to the window's DPI.
void PlaceControl(HWND control, const layout::Place& place) {
  ::MoveWindow(control, place.left, place.top, place.width, place.height, TRUE);
}

// A label's text on one line, as a static control draws it in `font`; measured on the
// screen, so that the window can be laid out before it exists.
Size LabelTextSize(std::string_view text, HFONT font) {
  const WindowDc dc(nullptr);
  const Selection selected(dc.get(), font);
  RECT extent{0, 0, 0, 0};
  DrawTextW(dc.get(), Utf16(text).c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  return {extent.right - extent.left, extent.bottom - extent.top};
}

// The converter's places at `dpi`, its labels fitted to their texts in these fonts.
layout::ConverterLayout FittedLayout(HFONT form_font, HFONT peseta_label_font, UINT dpi) {
  return layout::FitConverterLayout(LabelTextSize(texts::kEuroLabel, form_font),
                                    LabelTextSize(texts::kPesetaLabel, peseta_label_font),
                                    static_cast<int>(dpi));
}

BOOL CALLBACK AddMonitorRect(HMONITOR, HDC, LPRECT place, LPARAM monitors) {
  reinterpret_cast<std::vector<Rect>*>(monitors)->push_back(
      {place->left, place->top, place->right, place->bottom});
  return TRUE;
}

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info)) {
    const RECT& work = info.rcWork;
    reinterpret_cast<std::vector<Rect>*>(areas)->push_back(
        {work.left, work.top, work.right, work.bottom});
  }
  return TRUE;
}

RECT OuterRect(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return outer;
}

}  // namespace

ConverterWindow::ConverterWindow(HINSTANCE instance, HWND application_window,
                                 NotifyIconFunction notify_icon)
    : instance_(instance), application_window_(application_window) {
  RegisterWindowClass(instance, WindowProc);
  // Everything is worked out before the window is made, so that it and its children are
  // made once, in their final places and fonts, with no further pass before the window
  // shows. The system DPI is the primary monitor's; a window that lands on a monitor of
  // another DPI is laid out again below.
  const UINT dpi = SystemDpi();
  form_font_ = CreateLayoutFont(kLayout.form_font, dpi);
  peseta_label_font_ = CreateLayoutFont(kLayout.peseta_label_font, dpi);
  const layout::ConverterLayout places =
      FittedLayout(form_font_.get(), peseta_label_font_.get(), dpi);
  const SIZE outer =
      OuterSizeForClient(places.client.width, places.client.height, kStyle, kExStyle, dpi);
  // Read once: the behaviour moves the window to the same stored place at its first activation.
  const PositionAndAmounts stored = settings_store_.Read();
  const Point place = StartUpPosition(stored.x, stored.y, PrimaryScreen(), {outer.cx, outer.cy},
                                      Monitors(), WorkAreas());
  CreateWindowExW(kExStyle, kConverterWindowClass, Utf16(texts::kWindowCaption).c_str(), kStyle,
                  place.x, place.y, outer.cx, outer.cy, application_window, nullptr, instance,
                  this);
  if (!window_) throw Error("CreateWindowEx");
  const HWND window = window_.get();

  // Tab order follows creation order: the euro field, then the peseta field.
  AmountEditEvents& field_events = *this;
  euro_field_.emplace(window, kEuroFieldId, texts::kEuroFieldName, RectOf(places.euro_field),
                      form_font_.get(), places.field_border, field_events);
  peseta_field_.emplace(window, kPesetaFieldId, texts::kPesetaFieldName,
                        RectOf(places.peseta_field), form_font_.get(), places.field_border,
                        field_events);
  euro_label_ =
      CreateLabel(window, kEuroLabelId, texts::kEuroLabel, places.euro_label, form_font_.get());
  peseta_label_ = CreateLabel(window, kPesetaLabelId, texts::kPesetaLabel, places.peseta_label,
                              peseta_label_font_.get());
  if (const UINT window_dpi = DpiOfWindow(window); window_dpi != dpi) ApplyDpi(window_dpi);
  tray_icon_.emplace(window, instance, L"MAINICON", notify_icon);
  behaviour_.emplace(static_cast<ConverterView&>(*this), &settings_store_, stored, *euro_field_,
                     *peseta_field_);
}

ConverterWindow::~ConverterWindow() {
  // Destroy the window while the fields and the behaviour it reports to still exist.
  window_.Reset();
}

LRESULT CALLBACK ConverterWindow::WindowProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<ConverterWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_.Reset(window);
  }
  auto* self = reinterpret_cast<ConverterWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  return GuardedCall(window, 0, [&] { return self->HandleMessage(message, wparam, lparam); });
}

LRESULT ConverterWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = window_.get();
  if (message == ShowRunningCopyMessage()) {
    // Another start of the program: answered at once, so that it can end; then this window
    // comes back to the front, from the icon if need be.
    if (wparam != kShowQueued) {
      PostMessageW(window, message, kShowQueued, 0);
    } else if (behaviour_) {
      behaviour_->AnotherCopyStarted();
    }
    return kShowRequestAnswered;
  }
  if (!behaviour_) return DefWindowProcW(window, message, wparam, lparam);
  const TrayActions tray_actions{[this] { behaviour_->IconDoubleClicked(); },
                                 [this](POINT pointer) {
                                   behaviour_->IconMenuRequested({pointer.x, pointer.y});
                                 },
                                 [this] { behaviour_->IconLost(); }};
  if (RouteTrayMessage(*tray_icon_, message, lparam, tray_actions)) return 0;
  // A new taskbar may come with new regional settings; both messages go on.
  if (message == tray_icon_->taskbar_created_message()) behaviour_->SettingsChanged();
  switch (message) {
    case WM_SETTINGCHANGE:
      behaviour_->SettingsChanged();
      break;
    case WM_COMMAND:
      if (HIWORD(wparam) == EN_CHANGE) {
        // Only the user's edits: the texts the behaviour shows are not edits.
        for (const Field field : {Field::Euro, Field::Peseta}) {
          const AmountEdit& edit = FieldControl(field);
          if (reinterpret_cast<HWND>(lparam) == edit.Handle() && !edit.ShowingText()) {
            behaviour_->FieldChanged(field);
          }
        }
        return 0;
      }
      break;
    case WM_CTLCOLOREDIT:
      return FieldColours(reinterpret_cast<HDC>(wparam), true);
    case WM_CTLCOLORSTATIC:
      return FieldColours(reinterpret_cast<HDC>(wparam),
                          reinterpret_cast<HWND>(lparam) != euro_label_ &&
                              reinterpret_cast<HWND>(lparam) != peseta_label_);
    case WM_SHOWWINDOW:
      // The hidden owner window keeps the program off the taskbar.
      if (wparam) ::ShowWindow(application_window_, SW_HIDE);
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) {
        behaviour_->Activated();
        SetFocus(FieldControl(behaviour_->FieldToFocus()).Handle());
      }
      return 0;
    case WM_SETFOCUS:
      SetFocus(FieldControl(behaviour_->FieldToFocus()).Handle());
      return 0;
    case WM_CONTEXTMENU:
      ContextMenuRequested(lparam);
      return 0;
    case WM_SETCURSOR:
      // The pointer is over the window: the hints' tooltip is needed from now on.
      if (!tooltip_) MakeHintTooltip();
      break;
    case WM_CLOSE:
      if (behaviour_->CloseRequested()) PostQuitMessage(0);
      return 0;
    case WM_DESTROY:
      tray_icon_->Delete();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) behaviour_->SessionEnding();
      return 0;
    case WM_DPICHANGED: {
      ApplyDpi(HIWORD(wparam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void ConverterWindow::ShowAtStartUp() {
  // Made on top at its start-up place: showing is all that is left.
  ::ShowWindow(window_.get(), SW_SHOW);
  SetForegroundWindow(window_.get());
}

bool ConverterWindow::PreviewKeyDown(const MSG& message) {
  // Alt+letter arrives as WM_SYSKEYDOWN and is never a command.
  if (message.message != WM_KEYDOWN) return false;
  const HWND window = window_.get();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  KeyDown key{KeyName::Other,
              0,
              {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0}};
  if (message.wParam >= 'A' && message.wParam <= 'Z') {
    key.name = KeyName::Letter;
    key.letter = static_cast<char32_t>(message.wParam);
  } else if (message.wParam == VK_TAB) {
    key.name = KeyName::Tab;
  } else {
    // Up and Down are the fields' own (FieldKeyDown).
    return false;
  }
  return behaviour_->KeyDown(key);
}

void ConverterWindow::HideWindow() {
  ::ShowWindow(window_.get(), SW_HIDE);
}

bool ConverterWindow::MinimiseToTaskbar() {
  // A tool window has no taskbar button to minimise to.
  return false;
}

void ConverterWindow::ShowWindow() {
  // A hidden window keeps its place; the activation gives the focus back to the field
  // that had it, without entering it again.
  ::ShowWindow(window_.get(), SW_SHOW);
  SetForegroundWindow(window_.get());
}

void ConverterWindow::CloseWindow() {
  SendMessageW(window_.get(), WM_CLOSE, 0, 0);
}

Point ConverterWindow::WindowPosition() const {
  const RECT outer = OuterRect(window_.get());
  return {outer.left, outer.top};
}

Size ConverterWindow::WindowSize() const {
  const RECT outer = OuterRect(window_.get());
  return {outer.right - outer.left, outer.bottom - outer.top};
}

void ConverterWindow::MoveWindow(Point outer_top_left) {
  SetWindowPos(window_.get(), nullptr, outer_top_left.x, outer_top_left.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Point ConverterWindow::ClientOrigin() const {
  POINT origin{0, 0};
  ClientToScreen(window_.get(), &origin);
  return {origin.x, origin.y};
}

Rect ConverterWindow::PrimaryScreen() const {
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

std::vector<Rect> ConverterWindow::Monitors() const {
  std::vector<Rect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitorRect, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

std::vector<Rect> ConverterWindow::WorkAreas() const {
  std::vector<Rect> areas;
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  return areas;
}

Separators ConverterWindow::LocaleSeparators() const {
  return ReadLocaleSeparators();
}

void ConverterWindow::FocusField(Field field) {
  SetFocus(FieldControl(field).Handle());
}

void ConverterWindow::SelectAllOf(Field field) {
  FieldControl(field).SelectAll();
}

bool ConverterWindow::ShowIcon(const std::vector<std::string>& tip_lines) {
  return tray_icon_->Add(tip_lines);
}

void ConverterWindow::RemoveIcon() {
  tray_icon_->Delete();
}

void ConverterWindow::ShowAboutDialog() {
  win32::ShowAboutDialog(instance_);
}

void ConverterWindow::ShowHelpBox() {
  win32::ShowHelpBox(instance_, application_window_, window_.get());
}

void ConverterWindow::ShowErrorBox(const ErrorBox& box) {
  win32::ShowErrorBox(application_window_, box);
}

std::optional<Command> ConverterWindow::ShowMenu(std::span<const MenuItem> items, Point at) {
  const ScopedMenu menu = BuildPopupMenu(items);
  // Without the foreground (the window may be hidden behind the icon) the menu would not
  // close when the user clicks elsewhere, and without a message after it the next opening
  // would close at once.
  SetForegroundWindow(window_.get());
  const UINT chosen =
      TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                     at.x, at.y, 0, window_.get(), nullptr);
  PostMessageW(window_.get(), WM_NULL, 0, 0);
  return CommandForMenuId(chosen);
}

void ConverterWindow::FieldKeyDown(AmountEdit&, WORD& key) {
  if (key != VK_UP && key != VK_DOWN) return;
  const KeyDown key_down{key == VK_UP ? KeyName::Up : KeyName::Down, 0, {}};
  if (behaviour_->KeyDown(key_down)) key = 0;
}

void ConverterWindow::FieldKeyPress(AmountEdit&, wchar_t& character) {
  character = static_cast<wchar_t>(behaviour_->CharTyped(character));
}

void ConverterWindow::FieldFocused(AmountEdit& field, std::optional<MouseButton> pressed) {
  behaviour_->FieldFocused(FieldOf(field), pressed);
}

void ConverterWindow::FieldContextMenu(AmountEdit&, LPARAM screen_point) {
  ContextMenuRequested(screen_point);
}

AmountEdit& ConverterWindow::FieldControl(Field field) {
  return field == Field::Euro ? *euro_field_ : *peseta_field_;
}

Field ConverterWindow::FieldOf(const AmountEdit& field) const {
  return &field == &*euro_field_ ? Field::Euro : Field::Peseta;
}

void ConverterWindow::ContextMenuRequested(LPARAM screen_point) {
  const int x = GET_X_LPARAM(screen_point);
  const int y = GET_Y_LPARAM(screen_point);
  // The keyboard's context-menu key sends (-1, -1).
  behaviour_->MenuRequested(x == -1 && y == -1 ? std::nullopt : std::optional<Point>({x, y}));
}

void ConverterWindow::MakeHintTooltip() {
  tooltip_ = CreateTooltip(window_.get(), TTS_NOPREFIX);
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, layout::kToolTipDelayMs);
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, layout::kToolTipShownMs);
  euro_field_->ShowHintIn(tooltip_);
  peseta_field_->ShowHintIn(tooltip_);
}

void ConverterWindow::ApplyDpi(UINT dpi) {
  ScopedFont form_font = CreateLayoutFont(kLayout.form_font, dpi);
  ScopedFont peseta_label_font = CreateLayoutFont(kLayout.peseta_label_font, dpi);
  for (const HWND control : {euro_field_->Handle(), peseta_field_->Handle(), euro_label_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(form_font.get()), TRUE);
  }
  SendMessageW(peseta_label_, WM_SETFONT, reinterpret_cast<WPARAM>(peseta_label_font.get()), TRUE);
  // The controls hold the new fonts now; the old ones can go.
  form_font_ = std::move(form_font);
  peseta_label_font_ = std::move(peseta_label_font);

  const layout::ConverterLayout places =
      FittedLayout(form_font_.get(), peseta_label_font_.get(), dpi);
  PlaceControl(euro_field_->Handle(), places.euro_field);
  PlaceControl(peseta_field_->Handle(), places.peseta_field);
  euro_field_->SetBorderWidth(places.field_border);
  peseta_field_->SetBorderWidth(places.field_border);
  PlaceControl(euro_label_, places.euro_label);
  PlaceControl(peseta_label_, places.peseta_label);
  const SIZE outer =
      OuterSizeForClient(places.client.width, places.client.height, kStyle, kExStyle, dpi);
  SetWindowPos(window_.get(), nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT ConverterWindow::FieldColours(HDC dc, bool is_field) {
  if (is_field) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_INFOBK));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
  }
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace monvirta::win32
