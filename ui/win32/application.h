// The application object: start-up, the message loop and the orderly shutdown.
#pragma once

#include <windows.h>

#include <optional>

#include "ui/win32/application_window.h"
#include "ui/win32/converter_window.h"

namespace monvirta::win32 {

class Application {
 public:
  // Reads the regional separators, creates the hidden application window and the
  // converter window, and shows the converter window.
  explicit Application(HINSTANCE instance);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the message loop until the converter window has been closed, then hides and
  // destroys the windows, the last created first. Returns the exit code.
  int Run();

 private:
  std::optional<ApplicationWindow> application_window_;
  std::optional<ConverterWindow> converter_window_;
};

}  // namespace monvirta::win32
