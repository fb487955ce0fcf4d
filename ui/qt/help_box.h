// The information box that shows the help text.
#pragma once

#include <QDialog>

namespace monvirta::qt {

// Caption "Información", the information icon, the help text's lines (ended with "\n"),
// wrapped at half the screen width, and one centred "Aceptar" button that Enter, Escape, a
// click and the close box all close; laid out as ui/common/help_box_layout.h says, with the
// style's margins and gaps. Modal, centred on the screen.
class HelpBox : public QDialog {
  Q_OBJECT
 public:
  HelpBox();
};

// Shows the box modally; the result is ignored.
void ShowHelpBox();

}  // namespace monvirta::qt
