// The desktop search's service: started by the session bus when GNOME Shell or KRunner first
// asks it, ended after a short idle time (ui/qt/search_service.h).
//
// MONVIRTA_SEARCH_IDLE_SECONDS, a whole number from 1 to 3600, replaces the idle time of
// 10 seconds (the tests use a shorter one).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/separators.h"
#include "language/catalogue.h"
#include "platform/locale_separators.h"
#include "platform/preferred_languages.h"
#include "ui/qt/search_service.h"

namespace {

constexpr std::chrono::seconds kIdleTime{10};
constexpr int kLongestIdleSeconds = 3600;

std::chrono::milliseconds IdleTime() {
  bool number = false;
  const int seconds = qEnvironmentVariableIntValue("MONVIRTA_SEARCH_IDLE_SECONDS", &number);
  if (!number || seconds < 1 || seconds > kLongestIdleSeconds) return kIdleTime;
  return std::chrono::seconds(seconds);
}

// The converter window's program: the one beside this program where there is one (a build
// folder), else the one installed with it (its place from this one's, whatever the prefix).
QString WindowProgram() {
  const QDir here(QCoreApplication::applicationDirPath());
  const QString beside = here.filePath(QStringLiteral("monvirta"));
  if (QFileInfo(beside).isExecutable()) return beside;
  return QDir::cleanPath(here.filePath(QStringLiteral(MONVIRTA_WINDOW_PROGRAM_FROM_LIBEXEC)));
}

// The clipboard the service copies to is the X one wherever there is an X server, XWayland
// included: a Wayland client may set the clipboard only while it has the keyboard focus, which
// a service without a window never has, while the desktops hand X's clipboard on to their
// Wayland clients. Without any display the answers still come, and copying does nothing.
std::vector<char*> ArgumentsWithPlatform(int argc, char** argv) {
  static char platform_option[] = "-platform";
  static char xcb[] = "xcb";
  static char wayland[] = "wayland";
  static char offscreen[] = "offscreen";
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(platform_option);
  arguments.push_back(qEnvironmentVariableIsEmpty("DISPLAY")
                          ? (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? offscreen : wayland)
                          : xcb);
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  monvirta::SpeakPreferredLanguage(monvirta::ReadPreferredLanguages());
  monvirta::SetCurrentSeparators(monvirta::ReadLocaleSeparators());
  std::vector<char*> arguments = ArgumentsWithPlatform(argc, argv);
  int argument_count = static_cast<int>(arguments.size()) - 1;
  QGuiApplication application(argument_count, arguments.data());
  QGuiApplication::setQuitOnLastWindowClosed(false);

  monvirta::qt::RegisterSearchTypes();
  monvirta::qt::SearchService service(IdleTime(), WindowProgram());
  monvirta::qt::GnomeSearchProvider provider(service);
  monvirta::qt::KRunnerRunner runner(service);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(monvirta::qt::kSearchProviderPath, &provider,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerObject(monvirta::qt::kRunnerPath, &runner, QDBusConnection::ExportAllSlots) ||
      !bus.registerService(monvirta::qt::kSearchBusName)) {
    std::fprintf(stderr, "monvirta-search: cannot serve %s on the session bus: %s\n",
                 monvirta::qt::kSearchBusName, qPrintable(bus.lastError().message()));
    return 1;
  }
  return application.exec();
}
