#include "ui/common/field_keys.h"

namespace monvirta {
namespace {

std::optional<Command> CommandForLetter(char32_t letter) {
  switch (letter) {
    case U'D':
    case U'd':
      return Command::ShowAbout;
    case U'A':
    case U'a':
      return Command::ShowHelp;
    case U'M':
    case U'm':
      return Command::Minimise;
    case U'S':
    case U's':
      return Command::Exit;
    default:
      return std::nullopt;
  }
}

}  // namespace

KeyDownAction ActionForKeyDown(const KeyDown& key) {
  const KeyModifiers& held = key.modifiers;
  switch (key.name) {
    case KeyName::Letter:
      if (held.shift || held.ctrl || held.alt) return {};
      return {CommandForLetter(key.letter), false};
    case KeyName::Tab:
      return {std::nullopt, !held.ctrl};
    case KeyName::Up:
    case KeyName::Down:
      return {std::nullopt, true};
    case KeyName::Other:
      return {};
  }
  return {};
}

TypedCharAction ActionForTypedChar(char32_t typed) {
  TypedCharAction action{std::nullopt, false, typed};
  switch (typed) {
    case 27:
      action.command = Command::Exit;
      break;
    case U'm':
    case U'M':
      action.command = Command::Minimise;
      break;
    case U'\r':
      action.move_to_other_field = true;
      break;
    case U'.':
      action.character = U',';
      break;
    default:
      break;
  }
  return action;
}

}  // namespace monvirta
