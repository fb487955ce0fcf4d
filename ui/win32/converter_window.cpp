#include "ui/win32/converter_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>
#include <vector>

#include "core/error.h"
#include "platform/registry.h"
#include "ui/common/position_store.h"
#include "ui/common/texts.h"
#include "ui/common/tray_tip.h"
#include "ui/common/window_position.h"
#include "ui/win32/about_dialog.h"
#include "ui/win32/dpi.h"
#include "ui/win32/handler_errors.h"
#include "ui/win32/help_box.h"
#include "ui/win32/popup_menu.h"
#include "ui/win32/single_instance.h"
#include "ui/win32/wide_text.h"

namespace monvirta::win32 {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// A tool window has no taskbar button and is left out of the task switcher.
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr int kClientWidth = 115;
constexpr int kClientHeight = 38;
constexpr UINT kTooltipDelayMs = 500;
constexpr UINT kTooltipShownMs = 2500;

struct ControlPlace {
  int left, top, width, height;
};
constexpr ControlPlace kEuroPlace{0, 0, 91, 19};
constexpr ControlPlace kPesetaPlace{0, 18, 91, 19};
constexpr ControlPlace kEuroLabelPlace{91, 2, 6, 13};
constexpr ControlPlace kPesetaLabelPlace{90, 24, 14, 11};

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

HWND CreateLabel(HWND parent, int id, std::string_view caption) {
  return CreateWindowExW(
      0, L"STATIC", Widen(caption).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0,
      0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
}

ScopedFont CreatePixelFont(const wchar_t* face, int height_at_96, UINT dpi) {
  return ScopedFont(CreateFontW(-ScaleForDpi(height_at_96, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
}

void Place(HWND control, const ControlPlace& place, UINT dpi) {
  MoveWindow(control, ScaleForDpi(place.left, dpi), ScaleForDpi(place.top, dpi),
             ScaleForDpi(place.width, dpi), ScaleForDpi(place.height, dpi), TRUE);
}

BOOL CALLBACK AddMonitorRect(HMONITOR, HDC, LPRECT place, LPARAM monitors) {
  reinterpret_cast<std::vector<Rect>*>(monitors)->push_back(
      {place->left, place->top, place->right, place->bottom});
  return TRUE;
}

std::vector<Rect> MonitorRects() {
  std::vector<Rect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitorRect, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

// The icon in the size the notification area shows; shared, so the system keeps it.
HICON SmallIcon(HINSTANCE instance) {
  return static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                       LR_SHARED));
}

// Raised for as long as it lives.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TwndIconic::TwndIconic(HINSTANCE instance, HWND application_window, NotifyIconFunction notify_icon)
    : instance_(instance), application_window_(application_window) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterWindowClass(instance, WindowProc);
  const SIZE outer = OuterSizeForClient(kClientWidth, kClientHeight, kStyle, kExStyle, kDesignDpi);
  CreateWindowExW(kExStyle, kConverterWindowClass, Widen(texts::kWindowCaption).c_str(), kStyle, 0,
                  0, outer.cx, outer.cy, application_window, nullptr, instance, this);
  if (!window_) throw Error("CreateWindowEx");
  const HWND window = window_.get();

  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, kTooltipDelayMs);
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kTooltipShownMs);

  // Tab order follows creation order: txtEuro, then txtPta.
  AmountEditEvents& field_events = *this;
  txtEuro.emplace(window, kEuroFieldId, tooltip_, field_events);
  txtPta.emplace(window, kPesetaFieldId, tooltip_, field_events);
  euro_label_ = CreateLabel(window, kEuroLabelId, texts::kEuroLabel);
  peseta_label_ = CreateLabel(window, kPesetaLabelId, texts::kPesetaLabel);
  engine_.emplace(*txtEuro, *txtPta);
  ApplyDpi(DpiOfWindow(window));
  tray_icon_.emplace(window, SmallIcon(instance), notify_icon);
  tray_actions_ = {[this] { actConfiguracionExecute(); },
                   [this](POINT pointer) { ShowPopupMenu(pointer); }};
}

TwndIconic::~TwndIconic() {
  // Destroy the window while the fields and the engine it reports to still exist.
  window_.Reset();
}

LRESULT CALLBACK TwndIconic::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<TwndIconic*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->window_.Reset(window);
  }
  auto* self = reinterpret_cast<TwndIconic*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  try {
    return self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    ReportHandlerError(window, std::current_exception());
    return 0;
  }
}

LRESULT TwndIconic::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = window_.get();
  if (message == ShowRunningCopyMessage()) {
    // Another start of the program: answered at once, so that it can end; then this window
    // comes back, as "Mostrar" brings it.
    if (wparam != kShowQueued) {
      PostMessageW(window, message, kShowQueued, 0);
    } else if (!box_open_) {
      actConfiguracionExecute();
    }
    return kShowRequestAnswered;
  }
  if (tray_icon_) {
    // A click on the icon while a box is open would open another box or bring back the
    // window under it.
    if (message == tray_icon_->callback_message() && box_open_) return 0;
    if (RouteTrayMessage(*tray_icon_, message, lparam, tray_actions_)) return 0;
  }
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == EN_CHANGE && engine_) {
        if (LOWORD(wparam) == kEuroFieldId) engine_->txtEuroChange();
        if (LOWORD(wparam) == kPesetaFieldId) engine_->txtPtaChange();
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
      if (wparam) FormShow();
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE) {
        FormActivate();
        SetFocus(active_field_ ? active_field_->Handle() : txtEuro->Handle());
      }
      return 0;
    case WM_SETFOCUS:
      if (txtEuro) SetFocus(active_field_ ? active_field_->Handle() : txtEuro->Handle());
      return 0;
    case WM_NEXTDLGCTL:
      if (LOWORD(lparam) == 0) {
        FocusNextField(wparam == 0);
      } else {
        SetFocus(reinterpret_cast<HWND>(wparam));
      }
      return 0;
    case WM_CONTEXTMENU:
      ContextMenuRequested(lparam);
      return 0;
    case WM_CLOSE:
      if (FormClose()) PostQuitMessage(0);
      return 0;
    case WM_DESTROY:
      FormDestroy();
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) {
        // Stored as on close, so that the log-off loses nothing; there is nobody left to
        // tell of a failure.
        try {
          StorePositionAndTexts();
        } catch (const std::exception&) {
        }
      }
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

void TwndIconic::ShowAtStartUp() {
  RECT outer;
  GetWindowRect(window_.get(), &outer);
  const Point centre = CentredPosition(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                       outer.right - outer.left, outer.bottom - outer.top);
  SetWindowPos(window_.get(), HWND_TOPMOST, centre.x, centre.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(window_.get(), SW_SHOW);
  SetForegroundWindow(window_.get());
}

bool TwndIconic::PreviewKeyDown(const MSG& message) {
  // Alt+letter arrives as WM_SYSKEYDOWN and is never a command.
  if (message.message != WM_KEYDOWN) return false;
  const HWND window = window_.get();
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  if (!IsWindowEnabled(window)) return false;
  const KeyModifiers modifiers{GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
                               GetKeyState(VK_MENU) < 0};
  const WPARAM key = message.wParam;
  if (key >= 'A' && key <= 'Z') {
    if (const auto command = CommandForKey(static_cast<char32_t>(key), modifiers)) {
      Execute(*command);
      return true;
    }
  }
  if (key == VK_TAB && !modifiers.ctrl) {
    FocusNextField(!modifiers.shift);
    return true;
  }
  return false;
}

void TwndIconic::Execute(Command command) {
  switch (command) {
    case Command::AcercaDe:
      actAcercaDeExecute();
      break;
    case Command::Ayuda:
      actAyudaExecute();
      break;
    case Command::Minimizar:
      actMinimizarExecute();
      break;
    case Command::Salir:
      actSalirExecute();
      break;
    case Command::Configuracion:
      actConfiguracionExecute();
      break;
  }
}

void TwndIconic::ShowPopupMenu(POINT screen_point) {
  const ScopedMenu menu = BuildPopupMenu(!actMinimizarVisible);
  const UINT chosen =
      TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                     screen_point.x, screen_point.y, 0, window_.get(), nullptr);
  if (const auto command = CommandForMenuId(chosen)) Execute(*command);
}

void TwndIconic::Close() {
  SendMessageW(window_.get(), WM_CLOSE, 0, 0);
}

void TwndIconic::actAyudaExecute() {
  const RaisedFlag box_open(box_open_);
  ShowHelpBox(instance_, application_window_, window_.get());
}

void TwndIconic::actSalirExecute() {
  Close();
}

void TwndIconic::actAcercaDeExecute() {
  const RaisedFlag box_open(box_open_);
  ShowAboutDialog(instance_);
}

void TwndIconic::actMinimizarExecute() {
  // The icon goes in before the window goes out: without a notification area to hold the
  // icon, the window stays where the user can reach it.
  if (!tray_icon_->Add(TrayTipText(txtEuro->Text(), txtPta->Text()))) return;
  ShowWindow(window_.get(), SW_HIDE);
  actMinimizarVisible = false;
}

void TwndIconic::actConfiguracionExecute() {
  // A hidden window keeps its place; the activation gives the focus back to the field
  // that had it, without entering it again.
  ShowWindow(window_.get(), SW_SHOW);
  SetForegroundWindow(window_.get());
  actMinimizarVisible = true;
  tray_icon_->Delete();
}

void TwndIconic::FormShow() {
  // The hidden owner window keeps the program off the taskbar.
  ShowWindow(application_window_, SW_HIDE);
}

void TwndIconic::FormActivate() {
  if (activated_) return;
  activated_ = true;
  Registry registry;
  const StoredPosition stored = ReadStoredPosition(registry);
  const HWND window = window_.get();
  RECT outer;
  GetWindowRect(window, &outer);
  const std::vector<Rect> monitors = MonitorRects();
  if (StoredPositionUsable(stored.x, stored.y, GetSystemMetrics(SM_CXSCREEN),
                           GetSystemMetrics(SM_CYSCREEN), outer.right - outer.left,
                           outer.bottom - outer.top, monitors)) {
    SetWindowPos(window, nullptr, *stored.x, *stored.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool TwndIconic::FormClose() {
  StorePositionAndTexts();
  return true;
}

void TwndIconic::FormDestroy() {
  // Also reached when the construction failed before the icon existed.
  if (tray_icon_) tray_icon_->Delete();
}

void TwndIconic::StorePositionAndTexts() {
  // A window in the notification area is hidden but keeps its place: the one it had
  // before it was hidden is stored.
  RECT outer;
  GetWindowRect(window_.get(), &outer);
  Registry registry;
  StorePositionAndValues(registry, {outer.left, outer.top}, txtEuro->Text(), txtPta->Text());
}

void TwndIconic::FormKeyDown(WORD& key) {
  if (key == VK_UP || key == VK_DOWN) {
    SendMessageW(window_.get(), WM_NEXTDLGCTL, key == VK_UP ? 1 : 0, 0);
    key = 0;
  }
}

void TwndIconic::FormKeyPress(wchar_t& key) {
  if (const auto command = CommandForTypedChar(key)) Execute(*command);
}

void TwndIconic::txtEuroKeyPress(wchar_t& key) {
  if (key == L'\r') SetFocus(txtPta->Handle());
  if (key == L'.') key = L',';
}

void TwndIconic::txtPtaKeyPress(wchar_t& key) {
  if (key == L'\r') SetFocus(txtEuro->Handle());
  if (key == L'.') key = L',';
}

void TwndIconic::FieldKeyDown(AmountEdit&, WORD& key) {
  FormKeyDown(key);
}

void TwndIconic::FieldKeyPress(AmountEdit& field, wchar_t& character) {
  FormKeyPress(character);
  if (&field == &*txtEuro) {
    txtEuroKeyPress(character);
  } else {
    txtPtaKeyPress(character);
  }
}

void TwndIconic::FieldFocused(AmountEdit& field, bool by_left_click) {
  // Only a move from elsewhere in the window counts as entering the field, not the focus
  // coming back to it after the window was inactive.
  if (&field == active_field_) return;
  active_field_ = &field;
  if (!by_left_click) field.SelectAll();
  if (&field == &*txtEuro) {
    engine_->txtEuroEnter();
  } else {
    engine_->txtPtaEnter();
  }
}

void TwndIconic::FieldContextMenu(AmountEdit&, LPARAM screen_point) {
  ContextMenuRequested(screen_point);
}

void TwndIconic::ContextMenuRequested(LPARAM screen_point) {
  POINT point{GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
  if (point.x == -1 && point.y == -1) {
    // The keyboard's context-menu key: at the client origin.
    point = {0, 0};
    ClientToScreen(window_.get(), &point);
  }
  ShowPopupMenu(point);
}

void TwndIconic::FocusNextField(bool forward) {
  const std::array<AmountEdit*, 2> tab_order{&*txtEuro, &*txtPta};
  const size_t count = tab_order.size();
  size_t current = 0;
  while (current < count && tab_order[current] != active_field_) ++current;
  if (current == count) current = 0;
  SetFocus(tab_order[(current + (forward ? 1 : count - 1)) % count]->Handle());
}

void TwndIconic::ApplyDpi(UINT dpi) {
  ScopedFont form_font = CreatePixelFont(L"MS Sans Serif", 11, dpi);
  ScopedFont peseta_label_font = CreatePixelFont(L"MS Serif", 9, dpi);
  for (const HWND control : {txtEuro->Handle(), txtPta->Handle(), euro_label_}) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(form_font.get()), TRUE);
  }
  SendMessageW(peseta_label_, WM_SETFONT, reinterpret_cast<WPARAM>(peseta_label_font.get()), TRUE);
  // The controls hold the new fonts now; the old ones can go.
  form_font_ = std::move(form_font);
  peseta_label_font_ = std::move(peseta_label_font);

  Place(txtEuro->Handle(), kEuroPlace, dpi);
  Place(txtPta->Handle(), kPesetaPlace, dpi);
  Place(euro_label_, kEuroLabelPlace, dpi);
  Place(peseta_label_, kPesetaLabelPlace, dpi);
  const SIZE outer = OuterSizeForClient(ScaleForDpi(kClientWidth, dpi),
                                        ScaleForDpi(kClientHeight, dpi), kStyle, kExStyle, dpi);
  SetWindowPos(window_.get(), nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT TwndIconic::FieldColours(HDC dc, bool is_field) {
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
