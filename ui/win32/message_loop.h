// The program's message loop. Keys go through the main window's key preview before they
// are translated into characters, so that a key the window finishes at key-down (a
// command letter, Tab) produces no character.
#pragma once

#include <windows.h>

#include "ui/win32/converter_window.h"

namespace monvirta::win32 {

// One message: key preview, translation, dispatch. An error escaping the preview is
// shown in the error box.
void ProcessMessage(const MSG& message, ConverterWindow& main_window);

// Until the quit request; returns its exit code.
int RunMessageLoop(ConverterWindow& main_window);

}  // namespace monvirta::win32
