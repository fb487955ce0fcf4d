// The information box that shows the help text.
#pragma once

#include <QDialog>

namespace monvirta::qt {

// Caption "Información", the information icon, the text with its carriage returns as line
// ends, wrapped at half the screen width, and one centred "Aceptar" button that Enter,
// Escape, a click and the close box all close. Modal, centred on the screen.
class HelpBox : public QDialog {
  Q_OBJECT
 public:
  explicit HelpBox(QString text);
};

// Shows the box modally; the result is ignored.
void ShowHelpBox();

}  // namespace monvirta::qt
