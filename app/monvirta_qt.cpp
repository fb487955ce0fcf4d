// The Linux program: the converter window on Qt, with the desktop's status area.
#include <QSessionManager>

#include "core/separators.h"
#include "platform/locale_separators.h"
#include "ui/qt/application.h"
#include "ui/qt/converter_window.h"
#include "ui/qt/single_instance.h"
#include "ui/qt/status_icon.h"

int main(int argc, char** argv) {
  monvirta::SetCurrentSeparators(monvirta::ReadLocaleSeparators());
  monvirta::Application application(argc, argv);
  monvirta::SingleInstance instance(monvirta::InstanceSocketPath());
  if (instance.ShowRunningCopy()) return 0;
  monvirta::StatusIcon status_icon(monvirta::Application::windowIcon());
  monvirta::ConverterWindow window(status_icon);

  // At the end of the desktop session the close handler does not run; the position and
  // values are stored anyway, without any message.
  QObject::connect(&application, &QGuiApplication::commitDataRequest,
                   [&window](QSessionManager&) { window.StoreAtSessionEnd(); });
  QObject::connect(&application, &QCoreApplication::aboutToQuit,
                   [&window] { window.StoreAtSessionEnd(); });

  QObject::connect(&instance, &monvirta::SingleInstance::ShowRequested, &window,
                   &monvirta::ConverterWindow::actConfiguracionExecute);

  window.show();
  window.activateWindow();
  return application.exec();
}
