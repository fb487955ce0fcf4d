// While a box is open, the program's other windows take no input.
#pragma once

#include <windows.h>

#include <vector>

namespace monvirta::win32 {

// Disables the thread's visible, enabled windows for as long as it lives.
class ThreadWindowsDisabled {
 public:
  ThreadWindowsDisabled();
  ~ThreadWindowsDisabled() { Restore(); }
  ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
  ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

  // Enables them again now. A box calls it before it ends, so that the activation returns to
  // them and not to another program.
  void Restore();

 private:
  std::vector<HWND> disabled_;
};

}  // namespace monvirta::win32
