#include "ui/win32/popup_menu.h"

#include <string>

#include "platform/win32/controls.h"
#include "platform/win32/utf16.h"
#include "ui/common/menu_model.h"

namespace monvirta::win32 {

UINT MenuIdFor(Command command) {
  return static_cast<UINT>(command) + 1;
}

std::optional<Command> CommandForMenuId(UINT id) {
  for (const Command command : {Command::AcercaDe, Command::Ayuda, Command::Minimizar,
                                Command::Salir, Command::Configuracion}) {
    if (MenuIdFor(command) == id) return command;
  }
  return std::nullopt;
}

ScopedMenu BuildPopupMenu(bool in_tray) {
  ScopedMenu menu(CreatePopupMenu());
  for (const MenuEntry& entry : PopupMenuEntries(in_tray)) {
    if (!entry.command) {
      AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const Action& action = ActionFor(*entry.command);
    std::wstring text = Utf16(action.caption);
    if (action.shortcut != 0) {
      text += L'\t';
      text += static_cast<wchar_t>(action.shortcut);
    }
    AppendMenuW(menu.get(), MF_STRING, MenuIdFor(*entry.command), text.c_str());
  }
  return menu;
}

}  // namespace monvirta::win32
