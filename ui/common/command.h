#pragma once

namespace monvirta {

// The converter window's five commands, the same from a key, the window's popup menu or
// the status icon's.
enum class Command { ShowAbout, ShowHelp, Minimise, Exit, Restore };

}  // namespace monvirta
