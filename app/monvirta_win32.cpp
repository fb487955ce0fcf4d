// Monvirta for Windows: the program block.
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <string_view>

#include "app/application.h"
#include "platform/autostart.h"
#include "platform/win32/com.h"
#include "ui/win32/converter_window.h"
#include "ui/win32/error_box.h"
#include "ui/win32/single_instance.h"

// The library's default handler for an uncaught exception prints the demangled type name,
// which links the whole demangler into the .exe; every handler here catches what it
// throws, so a plain abort is all that is needed.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int) {
  // Run by the uninstaller: the start-at-log-on value names this file, which is about to
  // go, and only the program knows that name. No window; the exit code tells.
  if (std::wstring_view(command_line) == L"--remove-autostart") {
    try {
      monvirta::SetAutostart(false);
      return 0;
    } catch (const std::exception&) {
      return 1;
    }
  }
  // One copy per log-on session: a second start shows the first copy's window and ends.
  const monvirta::win32::InstanceMutex instance_mutex;
  if (instance_mutex.AnotherCopyRuns() &&
      monvirta::win32::ShowRunningCopy(monvirta::win32::kConverterWindowClass)) {
    return 0;
  }
  // Screen readers are given the fields' accessible objects through this thread's apartment.
  const monvirta::win32::ComApartment com_apartment;
  try {
    monvirta::win32::Application application(instance);
    return application.Run();
  } catch (const std::exception& error) {
    // Start-up failed before any handler could show it.
    monvirta::win32::ShowErrorBox(nullptr, monvirta::ErrorBoxFor(error.what()));
    return 1;
  }
}
