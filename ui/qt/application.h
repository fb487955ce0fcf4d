// The Qt application object of the converter.
#pragma once

#include <QApplication>

namespace monvirta::qt {

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);

  // An error that escapes a handler is shown in the error box, the interrupted action is
  // abandoned and the program goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

// The program's icon in every size it ships with.
QIcon ProgramIcon();

// Gives the application its icon once the event loop runs, after the first window has been
// mapped: reading the images looks through Qt's image plugins, which a window does not
// need to show.
void SetProgramIconAfterFirstMap();

}  // namespace monvirta::qt
