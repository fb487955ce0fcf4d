// The box that shows an error no handler expected (ui/common/error_box.h): owned by the
// application window, stop icon, one OK button.
#pragma once

#include <windows.h>

#include "ui/common/error_box.h"

namespace monvirta::win32 {

void ShowErrorBox(HWND application_window, const ErrorBox& box);

}  // namespace monvirta::win32
