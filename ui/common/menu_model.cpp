#include "ui/common/menu_model.h"

#include <array>

namespace monvirta {
namespace {

constexpr std::array<Action, 5> kActions = {{
    {Command::ShowAbout, "Acerca de...", 'D', ""},
    {Command::ShowHelp, "Ayuda", 'A', ""},
    {Command::Minimise, "Minimizar", 'M', "Minimiza el conversor"},
    {Command::Exit, "Salir", 'S', "Cierra el conversor"},
    {Command::Restore, "Mostrar", 0, "Muestra el conversor"},
}};

MenuItem ItemFor(Command command) {
  const Action& action = ActionFor(command);
  std::string text(action.caption);
  if (action.shortcut != 0) (text += '\t') += action.shortcut;
  return {command, std::move(text)};
}

}  // namespace

const Action& ActionFor(Command command) {
  for (const Action& action : kActions) {
    if (action.command == command) return action;
  }
  return kActions.back();  // unreachable: every Command has an entry
}

std::vector<MenuItem> PopupMenu(bool minimised) {
  return {
      ItemFor(minimised ? Command::Restore : Command::Minimise),
      {},
      ItemFor(Command::ShowAbout),
      ItemFor(Command::ShowHelp),
      {},
      ItemFor(Command::Exit),
  };
}

}  // namespace monvirta
