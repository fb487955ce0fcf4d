// The converter window's popup menu as a system menu handle, built afresh for each
// showing from the visible actions.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/win32/owners.h"
#include "ui/common/key_command.h"

namespace monvirta::win32 {

// Each item reads caption, tab, shortcut letter ("Minimizar\tM"); its identifier is
// MenuIdFor(its command).
ScopedMenu BuildPopupMenu(bool in_tray);

UINT MenuIdFor(Command command);
// The command of a chosen item; nullopt for 0 (the menu was closed without a choice).
std::optional<Command> CommandForMenuId(UINT id);

}  // namespace monvirta::win32
