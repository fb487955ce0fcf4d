// Drives the real windows of the program in the test process with real window messages,
// through the program's own message handling, and watches the modal boxes they open.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/win32/converter_window.h"

namespace monvirta::win32::testing {

// Runs every pending message through the program's loop handling. Returns whether a
// quit request was among them.
bool Pump(ConverterWindow& window);

// A key pressed on the focused window: key-down, translated to its character by the
// loop, key-up. `shift` and `ctrl` are held through the thread's keyboard state.
bool PressKey(ConverterWindow& window, WORD virtual_key, bool shift = false, bool ctrl = false);
bool TypeText(ConverterWindow& window, std::wstring_view text);

std::wstring ControlText(HWND window, int id);
std::wstring FieldText(ConverterWindow& window, int id);
DWORD FieldSelection(ConverterWindow& window, int id);

// Runs `while_open` once from inside the next modal loop the program enters (a box or
// menu), then leaves it to close that loop. The action runs on a timer of this thread.
class ModalWatcher {
 public:
  explicit ModalWatcher(std::function<void()> while_open);
  ~ModalWatcher();
  ModalWatcher(const ModalWatcher&) = delete;
  ModalWatcher& operator=(const ModalWatcher&) = delete;
  bool Ran() const;
};

// The visible top-level window of this thread with that class and caption, or null.
HWND FindThreadWindow(const wchar_t* window_class, const wchar_t* caption);

// The message of a system message box.
std::wstring MessageBoxText(HWND box);

// The items of an open popup menu's window, top to bottom; a separator reads "-".
std::vector<std::wstring> ShownMenuItems(HWND menu_window);

// The window of this thread's open popup menu, or null.
HWND OpenMenuWindow();

struct ShownMenu {
  std::vector<std::wstring> items;  // empty when no menu was open
  POINT top_left{};
};

// Reads the open popup menu, its items and where it stands on the screen, and closes it.
ShownMenu ReadAndCloseOpenMenu();

}  // namespace monvirta::win32::testing
