/*
 * Checks the two ways a key becomes a command: CommandForKey takes a letter with its modifiers,
 * CommandForTypedChar the character typed. A result of std::nullopt means that the key is no
 * command. Shift+M shows the split, since the first refuses it and the second takes its capital M.
 */
#include "ui/common/key_command.h"

#include <gtest/gtest.h>

namespace monvirta {
namespace {

TEST(CommandForKey, PlainLettersOnlyWhateverTheCase) {
  struct Case {
    char32_t letter;
    KeyModifiers modifiers;
    std::optional<Command> want;
  };
  const Case cases[] = {
      {U'D', {}, Command::AcercaDe},
      {U'a', {}, Command::Ayuda},  // Caps Lock off: the letter arrives lower case
      {U'M', {}, Command::Minimizar},
      {U's', {}, Command::Salir},
      {U'M', {.shift = true}, std::nullopt},
      {U'S', {.ctrl = true}, std::nullopt},
      {U'D', {.alt = true}, std::nullopt},
      {U'X', {}, std::nullopt},
      {U'1', {}, std::nullopt},
      {U',', {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandForKey(c.letter, c.modifiers), c.want) << static_cast<char>(c.letter);
  }
}

TEST(CommandForTypedChar, EscapeClosesAndEitherMMinimises) {
  EXPECT_EQ(CommandForTypedChar(27), Command::Salir);
  EXPECT_EQ(CommandForTypedChar(U'M'), Command::Minimizar);
  EXPECT_EQ(CommandForTypedChar(U'm'), Command::Minimizar);
  EXPECT_EQ(CommandForTypedChar(U'S'), std::nullopt);
  // 13 is the carriage return that Enter types; it is no command here.
  EXPECT_EQ(CommandForTypedChar(13), std::nullopt);
  EXPECT_EQ(CommandForTypedChar(U'.'), std::nullopt);
}

}  // namespace
}  // namespace monvirta
