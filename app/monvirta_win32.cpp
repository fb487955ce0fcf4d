// Monvirta for Windows: the program block.
#include <windows.h>

#include <exception>

#include "app/application.h"
#include "ui/win32/error_box.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  try {
    monvirta::win32::MonvirtaApp application(instance);
    return application.Run();
  } catch (const std::exception& error) {
    // Start-up failed before any handler could show it.
    monvirta::win32::ShowErrorBox(nullptr, error.what());
    return 1;
  }
}
