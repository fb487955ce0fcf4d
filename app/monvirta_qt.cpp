// The Linux program: the converter window on Qt, with the desktop's status area.
#include <QSessionManager>

#include "core/separators.h"
#include "platform/locale_separators.h"
#include "ui/qt/application.h"
#include "ui/qt/converter_window.h"
#include "ui/qt/status_icon.h"

int main(int argc, char** argv) {
  monvirta::SetCurrentSeparators(monvirta::ReadLocaleSeparators());
  monvirta::qt::Application application(argc, argv);
  monvirta::qt::StatusIcon status_icon(monvirta::qt::Application::windowIcon());
  monvirta::qt::ConverterWindow window(status_icon);

  // At the end of the desktop session the close handler does not run; the position and
  // values are stored anyway, without any message.
  QObject::connect(&application, &QGuiApplication::commitDataRequest,
                   [&window](QSessionManager&) { window.StoreAtSessionEnd(); });
  QObject::connect(&application, &QCoreApplication::aboutToQuit,
                   [&window] { window.StoreAtSessionEnd(); });

  window.show();
  window.activateWindow();
  return application.exec();
}
