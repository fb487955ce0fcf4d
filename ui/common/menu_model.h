// The converter window's actions and its popup menu, the same on the window and on the
// status icon.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/common/command.h"

namespace monvirta {

// The command whose shortcut letter this is, either case: D, A, M or S.
// CommandForShortcut(U'm') → Command::Minimise
std::optional<Command> CommandForShortcut(char32_t letter);

// One line of the popup menu: an action's item, or a separator (no command, no text).
// An item's text is its caption, then a tab and its shortcut letter when it has one.
// PopupMenu(false).front().text → "Minimizar\tM"
// PopupMenu(true).front().text  → "Mostrar"
struct MenuItem {
  std::optional<Command> command;
  std::string text;
};

// The popup menu, top to bottom, with only the visible items: "Mostrar" while the window
// is minimised (in the status area or on the taskbar), "Minimizar" otherwise, unless the
// window has nowhere to be minimised to.
// PopupMenu(false, false).front().text → "Acerca de...\tD"
std::vector<MenuItem> PopupMenu(bool minimised, bool minimisable = true);

}  // namespace monvirta
