// The program's one error box on Qt (ui/common/error_box.h says what it shows and how).
#pragma once

#include "ui/common/error_box.h"

namespace monvirta::qt {

// Modal, stop icon, one OK button, on top of the always-on-top converter window; the
// window that was active is activated again afterwards.
void ShowErrorBox(const ErrorBox& box);

}  // namespace monvirta::qt
