// The system's current look for the common controls (their version 6) is asked for by the
// program's second manifest, not by the one the loader reads at start: the converter window
// needs none of them, and loading that library costs the start time and memory of a bare
// window. The windows that show such controls (the hints' tooltips, the About dialog, the
// help box, the message boxes) are made and run inside a ModernControlsScope.
#pragma once

#include "platform/win32/activation_context.h"

namespace monvirta::win32 {

class ModernControlsScope {
 public:
  // Activates the second manifest of the program's file (ISOLATIONAWARE_MANIFEST_RESOURCE_ID),
  // made into a context on the first scope, and loads the common controls under it once.
  // Where the file has no such manifest (the tests), the system's default version serves.
  ModernControlsScope();
  ModernControlsScope(const ModernControlsScope&) = delete;
  ModernControlsScope& operator=(const ModernControlsScope&) = delete;

 private:
  ActivationScope activation_;
};

}  // namespace monvirta::win32
