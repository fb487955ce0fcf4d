// The converter window's popup menu as a system menu handle, built afresh for each
// showing from the items the window's behaviour gives.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "platform/win32/owners.h"
#include "ui/common/command.h"
#include "ui/common/menu_model.h"

namespace monvirta::win32 {

// Each item reads as its text ("Minimizar\tM"); its identifier is MenuIdFor(its command).
ScopedMenu BuildPopupMenu(std::span<const MenuItem> items);

UINT MenuIdFor(Command command);
// The command of a chosen item; nullopt for 0 (the menu was closed without a choice).
std::optional<Command> CommandForMenuId(UINT id);

}  // namespace monvirta::win32
