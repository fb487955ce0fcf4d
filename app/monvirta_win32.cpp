// Monvirta for Windows: the program block.
#include <windows.h>

#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "ui/win32/error_box.h"

// The library's default handler for an uncaught exception prints the demangled type name,
// which links the whole demangler into the .exe; every handler here catches what it
// throws, so a plain abort is all that is needed.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  try {
    monvirta::win32::Application application(instance);
    return application.Run();
  } catch (const std::exception& error) {
    // Start-up failed before any handler could show it.
    monvirta::win32::ShowErrorBox(nullptr, monvirta::ErrorBoxFor(error.what()));
    return 1;
  }
}
