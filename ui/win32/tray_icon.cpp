/*
 * Keeps a window's notification icon through the notify function it is given, and turns the
 * messages about it into the owner's actions. Add builds the tip and registers the icon; shown_
 * records whether the area took it and decides whether Delete and AddAgain do anything.
 * RouteTrayMessage compares each message with the two numbers registered in the constructor, one
 * for mouse events on the icon and one for a re-created taskbar.
 */
#include "ui/win32/tray_icon.h"

#include <shellapi.h>

#include <algorithm>
#include <utility>

#include "platform/win32/system_function.h"
#include "platform/win32/utf16.h"
#include "ui/win32/controls.h"

namespace monvirta::win32 {
namespace {

// The name under which the icon's callback message is registered.
constexpr std::wstring_view kTrayMessageName = L"Monvirta";

bool Notify(NotifyIconFunction notify, DWORD operation, HWND window, HICON icon,
            UINT callback_message, const std::wstring& tip) {
  NOTIFYICONDATAW record{};
  // With this size the shell reads a tip of 64 units, NUL included, and reports events with the
  // mouse message itself as lparam.
  record.cbSize = NOTIFYICONDATAW_V1_SIZE;
  record.hWnd = window;
  record.uID = 0;
  record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record.uCallbackMessage = callback_message;
  record.hIcon = icon;
  // Copies no NUL: the zero-filled record supplies it, as long as the tip has been cut by
  // NotifyTipText.
  std::copy(tip.begin(), tip.end(), record.szTip);
  return notify(operation, &record);
}

}  // namespace

BOOL WINAPI NotifyThroughShell(DWORD operation, PNOTIFYICONDATAW record) {
  static const auto notify =
      FindSystemFunction<decltype(Shell_NotifyIconW)>(L"shell32.dll", "Shell_NotifyIconW");
  // A function that is not found counts as a refusal, so Add returns false.
  return notify && notify(operation, record);
}

std::wstring NotifyTipText(const std::vector<std::string>& lines) {
  // The first-version record: its tip holds 63 characters and the closing NUL.
  constexpr size_t kTipUnits = 63;
  std::string tip;
  for (const std::string& line : lines) {
    // Compared by address, not by text, so equal lines are still separated: {"a", "a"} gives
    // "a\n\ra".
    if (&line != &lines.front()) tip += "\n\r";
    tip += line;
  }
  std::wstring wide = Utf16(tip);
  // Counted in UTF-16 units: 70 units are cut to 63, or to 62 when the 63rd is the first half of a
  // surrogate pair.
  if (wide.size() > kTipUnits)
    wide.resize(IS_HIGH_SURROGATE(wide[kTipUnits - 1]) ? kTipUnits - 1 : kTipUnits);
  return wide;
}

TrayIcon::TrayIcon(HWND window, HINSTANCE icon_module, const wchar_t* icon_name,
                   NotifyIconFunction notify)
    : window_(window),
      icon_module_(icon_module),
      icon_name_(icon_name),
      notify_(notify),
      callback_message_(RegisterWindowMessageW(kTrayMessageName.data())),
      taskbar_created_message_(TaskbarCreatedMessage()) {}

TrayIcon::~TrayIcon() {
  Delete();
}

// The source's shown_ turns false, so only the new owner removes the icon.
TrayIcon::TrayIcon(TrayIcon&& other) noexcept
    : window_(other.window_),
      icon_module_(other.icon_module_),
      icon_name_(other.icon_name_),
      icon_(other.icon_),
      notify_(other.notify_),
      callback_message_(other.callback_message_),
      taskbar_created_message_(other.taskbar_created_message_),
      tip_(std::move(other.tip_)),
      shown_(std::exchange(other.shown_, false)) {}

TrayIcon& TrayIcon::operator=(TrayIcon&& other) noexcept {
  if (this != &other) {
    // Must come before the members are overwritten, since window_ and notify_ are needed to remove
    // the old icon.
    Delete();
    window_ = other.window_;
    icon_module_ = other.icon_module_;
    icon_name_ = other.icon_name_;
    icon_ = other.icon_;
    notify_ = other.notify_;
    callback_message_ = other.callback_message_;
    taskbar_created_message_ = other.taskbar_created_message_;
    tip_ = std::move(other.tip_);
    shown_ = std::exchange(other.shown_, false);
  }
  return *this;
}

bool TrayIcon::Add(const std::vector<std::string>& tip_lines) {
  // The area refuses a second icon with the same window and uID, so one already shown goes first.
  Delete();
  tip_ = NotifyTipText(tip_lines);
  shown_ = Notify(notify_, NIM_ADD, window_, Image(), callback_message_, tip_);
  return shown_;
}

void TrayIcon::Delete() {
  if (!shown_) return;
  // Deleting an icon the area no longer holds is harmless; its answer changes nothing.
  Notify(notify_, NIM_DELETE, window_, icon_, callback_message_, std::wstring());
  shown_ = false;
}

bool TrayIcon::AddAgain() {
  // An icon that was not shown is no failure; false here would make RouteTrayMessage report it as
  // lost.
  if (!shown_) return true;
  // icon_ was already loaded by the Add that set shown_.
  shown_ = Notify(notify_, NIM_ADD, window_, icon_, callback_message_, tip_);
  return shown_;
}

HICON TrayIcon::Image() {
  if (!icon_) {
    icon_ = static_cast<HICON>(LoadImageW(icon_module_, icon_name_, IMAGE_ICON,
                                          GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), LR_SHARED));
  }
  return icon_;
}

// Registered once by each icon, which compares every message of its window with it.
UINT TaskbarCreatedMessage() {
  return RegisterWindowMessageW(L"TaskbarCreated");
}

bool RouteTrayMessage(TrayIcon& icon, UINT message, LPARAM lparam, const TrayActions& actions) {
  if (message == icon.callback_message()) {
    if (lparam == WM_LBUTTONDBLCLK) {
      actions.double_clicked();
    } else if (lparam == WM_RBUTTONUP) {
      POINT pointer{};
      GetCursorPos(&pointer);
      actions.menu_requested(pointer);
    }
    // Other mouse events on the icon, such as moves, end here too, without an action.
    return true;
  }
  if (message == icon.taskbar_created_message() && !icon.AddAgain()) actions.icon_lost();
  return false;
}

}  // namespace monvirta::win32
