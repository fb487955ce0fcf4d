/*
 * Builds the popup menu in both states and maps the identifier at each checked position back to a
 * command, so that menu building and command lookup must agree.
 */
#include "ui/win32/popup_menu.h"

#include <gtest/gtest.h>

namespace monvirta::win32 {
namespace {

TEST(PopupMenu, ItemsCarryTheirCommandsIdentifiers) {
  const ScopedMenu menu = BuildPopupMenu(PopupMenu(/*minimised=*/false));
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 0)), Command::Minimise);
  // Positions count from zero, so an entry inserted above shifts these numbers.
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 2)), Command::ShowAbout);
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 3)), Command::ShowHelp);
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 5)), Command::Exit);
  EXPECT_EQ(CommandForMenuId(0), std::nullopt);  // the menu closed without a choice
  const ScopedMenu in_tray = BuildPopupMenu(PopupMenu(/*minimised=*/true));
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(in_tray.get(), 0)), Command::Restore);
}

}  // namespace
}  // namespace monvirta::win32
