/*
 * Drives the converter window, and the modal boxes and menus opened on its thread. Keys are posted
 * to the focused window and pumped through ProcessMessage, so their effects are done when a call
 * returns. A modal box or menu blocks its caller in a message loop of its own, so a ModalWatcher
 * must be set up beforehand: its timer ticks inside that loop and runs the test's action there.
 * The watcher's state is global, so only one can be pending at a time.
 */
#include "tests/ui/win32/window_driver.h"

#include "platform/win32/utf16.h"
#include "ui/win32/controls.h"
#include "ui/win32/message_loop.h"

namespace monvirta::win32::testing {
namespace {

std::function<void()> modal_action;
bool modal_action_ran = false;
UINT_PTR modal_timer = 0;

void CALLBACK ModalTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  // On a slow machine (32-bit wine under emulation) the timer can come before the box or
  // menu shows: it ticks on until one does.
  if (!FindThreadWindow(L"#32770", nullptr) && !OpenMenuWindow()) return;
  KillTimer(nullptr, modal_timer);
  modal_timer = 0;
  if (!modal_action) return;
  // Timer and action are both put away before the call, so a message loop run by the action cannot
  // start it a second time.
  auto action = std::move(modal_action);
  modal_action = nullptr;
  // Set before the call, so it tells that the action began, even if a failed assertion ends it
  // early.
  modal_action_ran = true;
  action();
}

void SetKeyHeld(BYTE (&state)[256], int key, bool held) {
  // The high bit marks a key as down.
  state[key] = held ? 0x80 : 0;
}

LPARAM KeyParam(WORD virtual_key, bool up) {
  const UINT scan = MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC);
  // Repeat count 1 in the low word, scan code from bit 16. Bits 30 and 31 mark a release: scan
  // code 0x32 gives 0x00320001 down and 0xC0320001 up.
  LPARAM param = 1 | (static_cast<LPARAM>(scan) << 16);
  if (up) param |= (1u << 30) | (1u << 31);
  return param;
}

}  // namespace

bool Pump(ConverterWindow& window) {
  bool quit = false;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Only noted: the messages still queued are handled, and the caller learns of the quit from
      // the result alone.
      quit = true;
      continue;
    }
    ProcessMessage(message, window);
  }
  return quit;
}

bool PressKey(ConverterWindow& window, WORD virtual_key, bool shift, bool ctrl) {
  BYTE state[256];
  GetKeyboardState(state);
  SetKeyHeld(state, VK_SHIFT, shift);
  SetKeyHeld(state, VK_LSHIFT, shift);
  SetKeyHeld(state, VK_CONTROL, ctrl);
  SetKeyHeld(state, VK_LCONTROL, ctrl);
  SetKeyboardState(state);
  const HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, virtual_key, KeyParam(virtual_key, false));
  bool quit = Pump(window);
  // The focus is asked for again, since the key down may have moved it.
  PostMessageW(GetFocus(), WM_KEYUP, virtual_key, KeyParam(virtual_key, true));
  // Pump stands first so that it runs even when the key down already brought a quit.
  quit = Pump(window) || quit;
  SetKeyHeld(state, VK_SHIFT, false);
  SetKeyHeld(state, VK_LSHIFT, false);
  SetKeyHeld(state, VK_CONTROL, false);
  SetKeyHeld(state, VK_LCONTROL, false);
  SetKeyboardState(state);
  return quit;
}

bool TypeText(ConverterWindow& window, std::wstring_view text) {
  bool quit = false;
  for (const wchar_t character : text) {
    // The low byte is the key and bit 0 of the high byte is Shift: 0x0141 is key 0x41 with Shift.
    // The text must need no other modifier on the current layout.
    const SHORT key = VkKeyScanW(character);
    quit = PressKey(window, LOBYTE(key), (HIBYTE(key) & 1) != 0) || quit;
  }
  return quit;
}

std::wstring ControlText(HWND window, int id) {
  return WindowText(GetDlgItem(window, id));
}

std::wstring FieldText(ConverterWindow& window, int id) {
  return ControlText(window.Handle(), id);
}

// Start in the low word, end in the high word: characters 2 to 5 selected give 0x00050002.
DWORD FieldSelection(ConverterWindow& window, int id) {
  return static_cast<DWORD>(SendDlgItemMessageW(window.Handle(), id, EM_GETSEL, 0, 0));
}

ModalWatcher::ModalWatcher(std::function<void()> while_open) {
  modal_action = std::move(while_open);
  modal_action_ran = false;
  modal_timer = SetTimer(nullptr, 0, 100, ModalTimerProc);
}

ModalWatcher::~ModalWatcher() {
  // If nothing opened, the timer is still ticking and could run the action after the test's
  // captured variables are gone.
  if (modal_timer) KillTimer(nullptr, modal_timer);
  modal_timer = 0;
  modal_action = nullptr;
}

bool ModalWatcher::Ran() const {
  return modal_action_ran;
}

namespace {

struct WindowSearch {
  const wchar_t* window_class;
  const wchar_t* caption;
  HWND found;
};

// Enumeration callbacks are functions of their own: on i686 they must be stdcall, which a
// lambda cannot be.
BOOL CALLBACK MatchThreadWindow(HWND candidate, LPARAM param) {
  auto& wanted = *reinterpret_cast<WindowSearch*>(param);
  wchar_t class_name[64];
  GetClassNameW(candidate, class_name, 64);
  // Hidden windows are passed over, a null caption matches any, and the first match ends the
  // search.
  if (IsWindowVisible(candidate) && std::wstring(class_name) == wanted.window_class &&
      (!wanted.caption || WindowText(candidate) == wanted.caption)) {
    wanted.found = candidate;
    return FALSE;
  }
  return TRUE;
}

// Children without text, such as a box's icon, are skipped; of several texts the last one stays.
BOOL CALLBACK KeepStaticText(HWND child, LPARAM param) {
  wchar_t class_name[16];
  GetClassNameW(child, class_name, 16);
  const std::wstring child_text = WindowText(child);
  if (std::wstring(class_name) == L"Static" && !child_text.empty()) {
    *reinterpret_cast<std::wstring*>(param) = child_text;
  }
  return TRUE;
}

}  // namespace

HWND FindThreadWindow(const wchar_t* window_class, const wchar_t* caption) {
  WindowSearch search{window_class, caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), MatchThreadWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring MessageBoxText(HWND box) {
  std::wstring text;
  EnumChildWindows(box, KeepStaticText, reinterpret_cast<LPARAM>(&text));
  return text;
}

std::vector<std::wstring> ShownMenuItems(HWND menu_window) {
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
  std::vector<std::wstring> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = L"";
    GetMenuStringW(menu, i, text, 64, MF_BYPOSITION);
    // Separators become "-"; other texts are cut at 63 characters.
    items.push_back(GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR ? L"-" : text);
  }
  return items;
}

HWND OpenMenuWindow() {
  return FindThreadWindow(L"#32768", nullptr);
}

ShownMenu ReadAndCloseOpenMenu() {
  ShownMenu shown;
  const HWND menu_window = OpenMenuWindow();
  if (!menu_window) return shown;
  shown.items = ShownMenuItems(menu_window);
  // The place is read before EndMenu takes the menu window away.
  RECT place;
  GetWindowRect(menu_window, &place);
  shown.top_left = {place.left, place.top};
  EndMenu();
  return shown;
}

}  // namespace monvirta::win32::testing
