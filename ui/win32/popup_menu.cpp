/*
 * Turns the window's menu items into a system menu and a chosen identifier back into its command,
 * both through MenuIdFor.
 */
#include "ui/win32/popup_menu.h"

#include "platform/win32/utf16.h"

namespace monvirta::win32 {

UINT MenuIdFor(Command command) {
  // The shift keeps 0 free: a command of value 0 gets identifier 1.
  return static_cast<UINT>(command) + 1;
}

std::optional<Command> CommandForMenuId(UINT id) {
  // A command missing from this list comes back as nullopt even when its item is chosen, so a new
  // menu command belongs here too.
  for (const Command command : {Command::ShowAbout, Command::ShowHelp, Command::Minimise,
                                Command::Exit, Command::Restore}) {
    if (MenuIdFor(command) == id) return command;
  }
  return std::nullopt;
}

ScopedMenu BuildPopupMenu(std::span<const MenuItem> items) {
  ScopedMenu menu(CreatePopupMenu());
  for (const MenuItem& item : items) {
    if (!item.command) {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu.get(), MF_STRING, MenuIdFor(*item.command), Utf16(item.text).c_str());
    }
  }
  return menu;
}

}  // namespace monvirta::win32
