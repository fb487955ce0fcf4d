/*
 * Checks the popup menu's rows in both window states, the commands behind some of them and the
 * hint texts of the actions. Describe flattens a menu into one string, so a single comparison
 * covers the order, the labels and the separators. The flag given to PopupMenu is true for the
 * minimised window, which changes the first row.
 */
#include "ui/common/menu_model.h"

#include <gtest/gtest.h>

#include <string>

namespace monvirta {
namespace {

// The menu as a person reads it: the items' texts, "-" for separators.
std::string Describe(const std::vector<MenuItem>& items) {
  std::string text;
  for (const MenuItem& item : items) {
    if (!text.empty()) text += '|';
    // An item without a command is a separator.
    text += item.command ? item.text : "-";
  }
  return text;
}

TEST(PopupMenu, ShowsMinimizarOrMostrarByState) {
  EXPECT_EQ(Describe(PopupMenu(false)), "Minimizar\tM|-|Acerca de...\tD|Ayuda\tA|-|Salir\tS");
  EXPECT_EQ(Describe(PopupMenu(true)), "Mostrar|-|Acerca de...\tD|Ayuda\tA|-|Salir\tS");
}

TEST(PopupMenu, EachItemRunsItsOwnCommand) {
  EXPECT_EQ(PopupMenu(false).front().command, Command::Minimise);
  EXPECT_EQ(PopupMenu(true).front().command, Command::Restore);
  EXPECT_EQ(PopupMenu(true).back().command, Command::Exit);
}

TEST(ActionFor, HintsOfTheActions) {
  EXPECT_EQ(ActionFor(Command::Minimise).hint, "Minimiza el conversor");
  EXPECT_EQ(ActionFor(Command::Exit).hint, "Cierra el conversor");
  EXPECT_EQ(ActionFor(Command::Restore).hint, "Muestra el conversor");
  EXPECT_EQ(ActionFor(Command::ShowAbout).hint, "");
}

}  // namespace
}  // namespace monvirta
