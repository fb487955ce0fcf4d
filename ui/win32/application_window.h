// The application's own hidden window, titled with the application title. It owns the
// converter window and the boxes, so that none of them gets a taskbar button, and it
// owns the error box.
#pragma once

#include <windows.h>

#include "platform/win32/owners.h"

namespace monvirta::win32 {

class ApplicationWindow {
 public:
  explicit ApplicationWindow(HINSTANCE instance);
  HWND Handle() const { return window_.get(); }

 private:
  ScopedWindow window_;
};

}  // namespace monvirta::win32
