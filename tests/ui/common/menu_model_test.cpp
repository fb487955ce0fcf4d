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
    text += item.command ? item.text : "-";
  }
  return text;
}

TEST(PopupMenu, ShowsMinimizarOrMostrarByState) {
  EXPECT_EQ(Describe(PopupMenu(false)), "Minimizar\tM|-|Acerca de...\tD|Ayuda\tA|-|Salir\tS");
  EXPECT_EQ(Describe(PopupMenu(true)), "Mostrar|-|Acerca de...\tD|Ayuda\tA|-|Salir\tS");
  // A window with nowhere to be minimised to offers no "Minimizar", nor its separator.
  EXPECT_EQ(Describe(PopupMenu(false, false)), "Acerca de...\tD|Ayuda\tA|-|Salir\tS");
}

TEST(PopupMenu, EachItemRunsItsOwnCommand) {
  EXPECT_EQ(PopupMenu(false).front().command, Command::Minimise);
  EXPECT_EQ(PopupMenu(true).front().command, Command::Restore);
  EXPECT_EQ(PopupMenu(true).back().command, Command::Exit);
}

// The letter a menu item shows is the key that runs the item's command, in either case;
// other letters, and the item without a letter, run nothing.
TEST(CommandForShortcut, TheLettersTheMenuShows) {
  for (const bool minimised : {false, true}) {
    for (const MenuItem& item : PopupMenu(minimised)) {
      const size_t tab = item.text.find('\t');
      if (tab == std::string::npos) continue;
      SCOPED_TRACE(item.text);
      ASSERT_EQ(tab + 2, item.text.size());
      const char32_t letter = static_cast<unsigned char>(item.text[tab + 1]);
      EXPECT_EQ(CommandForShortcut(letter), item.command);
      EXPECT_EQ(CommandForShortcut(letter - U'A' + U'a'), item.command);
    }
  }
  for (const char32_t other : {U'X', U'r', U'\0', U'\t', U'5'}) {
    EXPECT_EQ(CommandForShortcut(other), std::nullopt);
  }
}

}  // namespace
}  // namespace monvirta
