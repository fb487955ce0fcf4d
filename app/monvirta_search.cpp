// The desktop search's service: started by the session bus when GNOME Shell or KRunner first
// asks it, ended after a short idle time (ui/qt/search_service.h). Started by the service
// with --copy and a text, the holder of that text on the clipboard
// (ui/qt/clipboard_holder.h).
//
// MONVIRTA_SEARCH_IDLE_SECONDS, a whole number from 1 to 3600, replaces the idle time of
// 10 seconds (the tests use a shorter one).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDir>
#include <QFileInfo>
#include <chrono>
#include <cstdio>

#include "core/separators.h"
#include "language/catalogue.h"
#include "platform/locale_separators.h"
#include "platform/preferred_languages.h"
#include "ui/qt/clipboard_holder.h"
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

}  // namespace

int main(int argc, char** argv) {
  const QString copied = monvirta::qt::ClipboardHolderText(argc, argv);
  if (!copied.isEmpty()) return monvirta::qt::HoldClipboard(argc, argv, copied);

  monvirta::SpeakPreferredLanguage(monvirta::ReadPreferredLanguages());
  monvirta::SetCurrentSeparators(monvirta::ReadLocaleSeparators());
  QCoreApplication application(argc, argv);

  monvirta::qt::RegisterSearchTypes();
  monvirta::qt::SearchService service(IdleTime(), WindowProgram(),
                                      QCoreApplication::applicationFilePath());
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
