#include "ui/common/menu_model.h"

#include <array>
#include <string_view>

#include "language/catalogue.h"

namespace monvirta {
namespace {

// One action of the converter window: caption and shortcut letter (0 for none).
struct Action {
  Command command;
  Text caption;
  char shortcut;
};

constexpr std::array<Action, 5> kActions = {{
    // TRANSLATORS: the menu's commands; their letters D, A, M and S stay in every language.
    {Command::ShowAbout, PageText("Acerca de..."), 'D'},
    {Command::ShowHelp, PageText("Ayuda"), 'A'},
    {Command::Minimise, Text("Minimizar"), 'M'},
    {Command::Exit, PageText("Salir"), 'S'},
    {Command::Restore, PageText("Mostrar"), 0},
}};

const Action& ActionFor(Command command) {
  for (const Action& action : kActions) {
    if (action.command == command) return action;
  }
  return kActions.back();  // unreachable: every Command has an entry
}

MenuItem ItemFor(Command command) {
  const Action& action = ActionFor(command);
  std::string text(action.caption);
  if (action.shortcut != 0) (text += '\t') += action.shortcut;
  return {command, std::move(text)};
}

}  // namespace

std::optional<Command> CommandForShortcut(char32_t letter) {
  const char32_t upper = letter >= U'a' && letter <= U'z' ? letter - U'a' + U'A' : letter;
  for (const Action& action : kActions) {
    if (action.shortcut != 0 && static_cast<char32_t>(action.shortcut) == upper) {
      return action.command;
    }
  }
  return std::nullopt;
}

std::vector<MenuItem> PopupMenu(bool minimised, bool minimisable) {
  std::vector<MenuItem> items;
  if (minimised || minimisable) {
    items.push_back(ItemFor(minimised ? Command::Restore : Command::Minimise));
    items.emplace_back();
  }
  items.push_back(ItemFor(Command::ShowAbout));
  items.push_back(ItemFor(Command::ShowHelp));
  items.emplace_back();
  items.push_back(ItemFor(Command::Exit));
  return items;
}

}  // namespace monvirta
