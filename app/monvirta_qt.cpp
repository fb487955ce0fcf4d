// The Linux program: the converter window on Qt, with the desktop's status area.
#include "core/separators.h"
#include "platform/locale_separators.h"
#include "ui/qt/application.h"
#include "ui/qt/converter_window.h"
#include "ui/qt/desktop_session.h"
#include "ui/qt/single_instance.h"
#include "ui/qt/status_icon.h"

int main(int argc, char** argv) {
  monvirta::SetCurrentSeparators(monvirta::ReadLocaleSeparators());
  monvirta::qt::ChoosePlatformForSession();
  monvirta::qt::Application application(argc, argv);
  monvirta::qt::SingleInstance instance(monvirta::qt::InstanceSocketPath());
  if (instance.ShowRunningCopy()) return 0;
  monvirta::qt::StatusIcon status_icon(monvirta::qt::Application::windowIcon());
  monvirta::qt::ConverterWindow window(status_icon);
  const monvirta::qt::DesktopSession session(window);
  QObject::connect(&instance, &monvirta::qt::SingleInstance::ShowRequested, &window,
                   &monvirta::qt::ConverterWindow::ShowForAnotherCopy);

  window.show();
  window.activateWindow();
  return application.exec();
}
