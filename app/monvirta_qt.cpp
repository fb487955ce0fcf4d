// The Linux program: the converter window on Qt, with the desktop's status area.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/separators.h"
#include "language/catalogue.h"
#include "platform/preferred_languages.h"
#include "platform/locale_separators.h"
#include "ui/common/command_line.h"
#include "ui/qt/application.h"
#include "ui/qt/converter_window.h"
#include "ui/qt/desktop_session.h"
#include "ui/qt/single_instance.h"
#include "ui/qt/status_icon.h"

namespace {

// Qt ends the program with abort() when it can open no display, after warnings of its
// own. While the application object is made, its messages are held back: that failure
// becomes the one line of NoDisplayMessage and the status of a failed start, and on
// success the held messages are written as they came.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage> held_messages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland_display = std::getenv("WAYLAND_DISPLAY");
    std::fputs(
        monvirta::NoDisplayMessage(display ? display : "", wayland_display ? wayland_display : "")
            .c_str(),
        stderr);
    std::_Exit(monvirta::kNoDisplayStatus);
  }
  held_messages.push_back({type, context.category ? context.category : "", text});
}

QtMessageHandler handler_before_start = nullptr;

void HoldStartMessages() {
  handler_before_start = qInstallMessageHandler(HoldMessage);
}

void WriteStartMessages() {
  qInstallMessageHandler(handler_before_start);
  for (const HeldMessage& message : held_messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
  held_messages.clear();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const monvirta::CommandLineRequest request =
      monvirta::ReadCommandLine(args, monvirta::ProgramKind::kLinux);
  switch (request.action) {
    case monvirta::CommandLineRequest::Action::kHelp:
    case monvirta::CommandLineRequest::Action::kVersion:
      return std::fputs(request.text.c_str(), stdout) < 0 || std::fflush(stdout) != 0
                 ? EXIT_FAILURE
                 : EXIT_SUCCESS;
    case monvirta::CommandLineRequest::Action::kUsageError:
      std::fputs(request.text.c_str(), stderr);
      return monvirta::kUsageErrorStatus;
    case monvirta::CommandLineRequest::Action::kRun:
    case monvirta::CommandLineRequest::Action::kRemoveAutostart:
      break;
  }

  monvirta::SpeakPreferredLanguage(monvirta::ReadPreferredLanguages());
  monvirta::SetCurrentSeparators(monvirta::ReadLocaleSeparators());
  monvirta::qt::ChoosePlatformForSession();
  HoldStartMessages();
  monvirta::qt::Application application(argc, argv);
  WriteStartMessages();
  monvirta::qt::SingleInstance instance(monvirta::qt::InstanceSocketPath());
  if (instance.ShowRunningCopy(monvirta::qt::kRunningCopyTimeout, {request.amount})) return 0;
  monvirta::qt::StatusIcon status_icon;
  monvirta::qt::ConverterWindow window(status_icon);
  const monvirta::qt::DesktopSession session(window);
  QObject::connect(&instance, &monvirta::qt::SingleInstance::ShowRequested, &window,
                   &monvirta::qt::ConverterWindow::ShowForAnotherCopy);
  QObject::connect(&instance, &monvirta::qt::SingleInstance::AmountRequested, &window,
                   &monvirta::qt::ConverterWindow::ShowAmount);
  if (request.amount) window.ShowAmount(*request.amount);

  window.show();
  window.activateWindow();
  monvirta::qt::SetProgramIconAfterFirstMap();
  return application.exec();
}
