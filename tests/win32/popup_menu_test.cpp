/*
 * Checks that the identifiers in a built popup menu lead back, through CommandForMenuId, to the
 * command expected at each tested position, counted from 0.
 */
#include "ui/win32/popup_menu.h"

#include <gtest/gtest.h>

namespace monvirta::win32 {
namespace {

TEST(PopupMenu, ItemsCarryTheirCommandsIdentifiers) {
  const ScopedMenu menu = BuildPopupMenu(false);
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 0)), Command::Minimizar);
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 2)), Command::AcercaDe);
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 3)), Command::Ayuda);
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(menu.get(), 5)), Command::Salir);
  EXPECT_EQ(CommandForMenuId(0), std::nullopt);  // the menu closed without a choice
  // The flag changes the first item: position 0 is Minimizar with false, Configuracion with true.
  const ScopedMenu in_tray = BuildPopupMenu(true);
  EXPECT_EQ(CommandForMenuId(GetMenuItemID(in_tray.get(), 0)), Command::Configuracion);
}

}  // namespace
}  // namespace monvirta::win32
