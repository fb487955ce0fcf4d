/*
 * Maps letters and typed characters to commands, with nullopt for the rest.
 */
#include "ui/common/key_command.h"

namespace monvirta {

std::optional<Command> CommandForKey(char32_t letter, KeyModifiers modifiers) {
  // Tested before the letter, so Shift+M gives nothing here and is left to CommandForTypedChar.
  if (modifiers.shift || modifiers.ctrl || modifiers.alt) return std::nullopt;
  switch (letter) {
    case U'D':
    case U'd':
      return Command::AcercaDe;
    case U'A':
    case U'a':
      return Command::Ayuda;
    case U'M':
    case U'm':
      return Command::Minimizar;
    case U'S':
    case U's':
      return Command::Salir;
    default:
      return std::nullopt;
  }
}

std::optional<Command> CommandForTypedChar(char32_t character) {
  switch (character) {
    // Escape arrives as the control character 27.
    case 27:
      return Command::Salir;
    case U'm':
    case U'M':
      return Command::Minimizar;
    default:
      return std::nullopt;
  }
}

}  // namespace monvirta
