// Monvirta for Windows: the program block.
#include <windows.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "language/catalogue.h"
#include "platform/autostart.h"
#include "platform/preferred_languages.h"
#include "platform/win32/utf16.h"
#include "ui/common/command_line.h"
#include "ui/common/texts.h"
#include "ui/win32/application.h"
#include "ui/win32/converter_window.h"
#include "ui/win32/error_box.h"
#include "ui/win32/modern_controls.h"
#include "ui/win32/single_instance.h"

namespace {

// Shows what the command line asked for, in a box: a program without a console has no
// standard output for it. The box shows lines, so the last line end would be an empty one.
void ShowCommandLineBox(const monvirta::CommandLineRequest& request, UINT icon) {
  std::string_view lines = request.text;
  if (lines.ends_with('\n')) lines.remove_suffix(1);
  const monvirta::win32::ModernControlsScope modern_controls;
  MessageBoxW(nullptr, monvirta::win32::Utf16(lines).c_str(),
              monvirta::win32::Utf16(monvirta::texts::kWindowCaption).c_str(), MB_OK | icon);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  monvirta::SpeakPreferredLanguage(monvirta::ReadPreferredLanguages());
  std::vector<std::string> utf8_args;
  for (int i = 1; i < __argc; ++i) utf8_args.push_back(monvirta::win32::Utf8(__wargv[i]));
  const monvirta::CommandLineRequest request =
      monvirta::ReadCommandLine(std::vector<std::string_view>(utf8_args.begin(), utf8_args.end()),
                                monvirta::ProgramKind::kWindows);
  switch (request.action) {
    case monvirta::CommandLineRequest::Action::kHelp:
    case monvirta::CommandLineRequest::Action::kVersion:
      ShowCommandLineBox(request, MB_ICONINFORMATION);
      return 0;
    case monvirta::CommandLineRequest::Action::kUsageError:
      ShowCommandLineBox(request, MB_ICONERROR);
      return monvirta::kUsageErrorStatus;
    case monvirta::CommandLineRequest::Action::kRemoveAutostart:
      // Run by the uninstaller: the start-at-log-on value names this file, which is about
      // to go, and only the program knows that name. No window; the exit code tells.
      try {
        monvirta::SetAutostart(false);
        return 0;
      } catch (const std::exception&) {
        return 1;
      }
    case monvirta::CommandLineRequest::Action::kRun:
      break;
  }
  // One copy per log-on session: a second start shows the first copy's window and ends.
  const monvirta::win32::InstanceMutex instance_mutex;
  if (instance_mutex.AnotherCopyRuns() &&
      monvirta::win32::ShowRunningCopy(monvirta::win32::kConverterWindowClass)) {
    return 0;
  }
  try {
    monvirta::win32::Application application(instance);
    return application.Run();
  } catch (const std::exception& error) {
    // Start-up failed before any handler could show it.
    monvirta::win32::ShowErrorBox(nullptr, monvirta::ErrorBoxFor(error.what()));
    return 1;
  }
}
