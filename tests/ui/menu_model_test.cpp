#include "ui/common/menu_model.h"

#include <gtest/gtest.h>

#include <string>

namespace monvirta {
namespace {

// The menu as a person reads it: captions with their shortcut letters, "-" for separators.
std::string Describe(const std::vector<MenuEntry>& entries) {
  std::string text;
  for (const MenuEntry& entry : entries) {
    if (!text.empty()) text += '|';
    if (!entry.command) {
      text += '-';
      continue;
    }
    const Action& action = ActionFor(*entry.command);
    text += action.caption;
    if (action.shortcut) (text += '\t') += action.shortcut;
  }
  return text;
}

TEST(PopupMenuEntries, ShowsMinimizarOrMostrarByState) {
  EXPECT_EQ(Describe(PopupMenuEntries(false)),
            "Minimizar\tM|-|Acerca de...\tD|Ayuda\tA|-|Salir\tS");
  EXPECT_EQ(Describe(PopupMenuEntries(true)), "Mostrar|-|Acerca de...\tD|Ayuda\tA|-|Salir\tS");
}

TEST(ActionFor, HintsOfTheActions) {
  EXPECT_EQ(ActionFor(Command::Minimizar).hint, "Minimiza el conversor");
  EXPECT_EQ(ActionFor(Command::Salir).hint, "Cierra el conversor");
  EXPECT_EQ(ActionFor(Command::Configuracion).hint, "Muestra el conversor");
  EXPECT_EQ(ActionFor(Command::AcercaDe).hint, "");
}

}  // namespace
}  // namespace monvirta
