#include "ui/qt/application.h"

#include <QIcon>
#include <QImageReader>
#include <QProxyStyle>
#include <QTimer>

#include "ui/common/layout.h"
#include "ui/qt/error_box.h"

namespace monvirta::qt {
namespace {

// Tooltips come up after the pointer has rested a while.
class ToolTipTimingStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == QStyle::SH_ToolTip_WakeUpDelay) return layout::kToolTipDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("monvirta"));
  setOrganizationName(QStringLiteral("Trevalk"));
  setDesktopFileName(QStringLiteral("io.github.trevalk.Monvirta"));
  setStyle(new ToolTipTimingStyle);
  // Hiding the converter into the status area, or closing a dialog meanwhile, must not end
  // the program: only closing the converter does.
  setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowErrorBox(ErrorBoxFor(error.what()));
    return true;
  }
}

void SetProgramIconAfterFirstMap() {
  QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(ProgramIcon()); });
}

QIcon ProgramIcon() {
  // The sizes a window and a status icon use; the larger ones are for the desktop's menus.
  // Reading them as PNG without guessing keeps Qt from loading every image plugin.
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/monvirta.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace monvirta::qt
