// The smallest Qt window program: one empty top-level widget and the event loop. Built
// with the same compiler, options and Qt as the Linux monvirta, it is the yardstick for
// the time from launch to a mapped window and for the resident memory (startup_linux.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Minimal"));
  window.resize(200, 100);
  window.show();
  return application.exec();
}
