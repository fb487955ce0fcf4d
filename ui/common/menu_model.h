#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/common/key_command.h"

namespace monvirta {

// One action of the converter window: caption, shortcut letter (0 for none) and hint.
struct Action {
  Command command;
  std::string_view caption;
  char shortcut;
  std::string_view hint;
};

const Action& ActionFor(Command command);

// One line of the popup menu: an action's item, or a separator (no command).
struct MenuEntry {
  std::optional<Command> command;
};

// The popup menu, top to bottom, with only the visible items: "Mostrar" while the window
// sits in the notification area, "Minimizar" otherwise.
std::vector<MenuEntry> PopupMenuEntries(bool in_tray);

}  // namespace monvirta
