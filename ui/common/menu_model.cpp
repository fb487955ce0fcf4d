#include "ui/common/menu_model.h"

#include <array>

namespace monvirta {
namespace {

constexpr std::array<Action, 5> kActions = {{
    {Command::AcercaDe, "Acerca de...", 'D', ""},
    {Command::Ayuda, "Ayuda", 'A', ""},
    {Command::Minimizar, "Minimizar", 'M', "Minimiza el conversor"},
    {Command::Salir, "Salir", 'S', "Cierra el conversor"},
    {Command::Configuracion, "Mostrar", 0, "Muestra el conversor"},
}};

}  // namespace

const Action& ActionFor(Command command) {
  for (const Action& action : kActions) {
    if (action.command == command) return action;
  }
  return kActions.back();  // unreachable: every Command has an entry
}

std::vector<MenuEntry> PopupMenuEntries(bool in_tray) {
  return {
      {in_tray ? Command::Configuracion : Command::Minimizar},
      {std::nullopt},
      {Command::AcercaDe},
      {Command::Ayuda},
      {std::nullopt},
      {Command::Salir},
  };
}

}  // namespace monvirta
