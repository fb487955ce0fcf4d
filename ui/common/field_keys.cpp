/*
 * Decides what keys, typed characters and pasted text do in the amount fields, keeping no state:
 * the caller carries out the returned action.
 */
#include "ui/common/field_keys.h"

#include "ui/common/menu_model.h"

namespace monvirta {

KeyDownAction ActionForKeyDown(const KeyDown& key, Field pressed_in, FocusStops stops) {
  const KeyModifiers& held = key.modifiers;
  switch (key.name) {
    case KeyName::Letter:
      if (held.shift || held.ctrl || held.alt) return {};
      // A letter without a command gives an empty action, so Handled() is false and the key goes
      // on to the field.
      return {CommandForShortcut(key.letter), false};
    case KeyName::Tab: {
      if (held.ctrl) return {};
      const Field last_in_tab_order = held.shift ? Field::Euro : Field::Peseta;
      const bool leaves_the_fields =
          stops == FocusStops::FieldsAmongOthers && pressed_in == last_in_tab_order;
      // When the focus leaves the fields the action is empty, so the toolkit handles Tab itself.
      return {std::nullopt, !leaves_the_fields};
    }
    case KeyName::Up:
    case KeyName::Down:
      return {std::nullopt, true};
    case KeyName::Other:
      return {};
  }
  return {};
}

TypedCharAction ActionForTypedChar(char32_t typed, char32_t decimal_separator) {
  // Starts as the typed character, so a command or a move does not swallow it.
  TypedCharAction action{std::nullopt, false, typed};
  switch (typed) {
    case 27:
      action.command = Command::Exit;
      break;
    case U'\r':
      action.move_to_other_field = true;
      break;
    case U'.':
      if (decimal_separator == U',') action.character = U',';
      break;
    default:
      // Plain letters are taken at key-down: the minimise letter arrives here only typed
      // with Shift, and minimises all the same.
      if (CommandForShortcut(typed) == Command::Minimise) action.command = Command::Minimise;
      break;
  }
  return action;
}

std::string_view FirstPastedLine(std::string_view pasted) {
  std::string_view line = pasted.substr(0, pasted.find('\n'));
  // The size test shows that a line feed was found: "4\r" alone keeps its carriage return.
  if (line.size() < pasted.size() && line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace monvirta
