// What a key pressed in one of the converter's two amount fields does. A key is looked at
// twice: at key-down, where it may run a command or move the focus and then goes no
// further, and, when it types a character, before the field receives that character.
#pragma once

#include <optional>
#include <string_view>

#include "core/field.h"
#include "ui/common/command.h"

namespace monvirta {

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The keys the rules tell apart, as the toolkit names them at key-down.
enum class KeyName { Letter, Tab, Up, Down, Other };

struct KeyDown {
  KeyName name = KeyName::Other;
  // For KeyName::Letter: the key's letter, 'A'…'Z' or 'a'…'z' (Caps Lock does not matter).
  char32_t letter = 0;
  KeyModifiers modifiers;
};

struct KeyDownAction {
  std::optional<Command> command;
  bool move_to_other_field = false;

  // A key that runs a command or moves the focus goes no further.
  bool Handled() const { return command.has_value() || move_to_other_field; }
};

// Where else Tab can take the keyboard. The desktop window has only its two fields, so Tab
// goes round between them; a page has its menu button after them and the browser's own
// controls around it, and a keyboard user must be able to reach those and to leave.
enum class FocusStops { FieldsOnly, FieldsAmongOthers };

// The letters D, A, M and S with no Shift, Ctrl or Alt held run their command; Tab without
// Ctrl (with or without Shift) and Up or Down (whatever is held) reach the other field. Among
// other focus stops, Tab from the peseta field and Shift+Tab from the euro field (the first
// of the two) leave the fields by the toolkit's own focus order instead.
// ActionForKeyDown({KeyName::Letter, U'M', {}}, Field::Euro, FocusStops::FieldsOnly)
//     → {Command::Minimise}
// ActionForKeyDown({KeyName::Tab, 0, {.shift = true}}, Field::Euro, FocusStops::FieldsOnly)
//     → {.move_to_other_field = true}
// ActionForKeyDown({KeyName::Tab, 0, {}}, Field::Peseta, FocusStops::FieldsAmongOthers)
//     → {} (the toolkit moves on to the next control)
KeyDownAction ActionForKeyDown(const KeyDown& key, Field pressed_in, FocusStops stops);

struct TypedCharAction {
  // Runs first; the character then goes on to the field all the same.
  std::optional<Command> command;
  bool move_to_other_field = false;
  // What the field receives in place of the typed character.
  char32_t character = 0;
};

// Escape (27) closes; "m" or "M" (reachable only with Shift, since plain M is taken at
// key-down) minimises; a carriage return (Enter, or Ctrl+M) moves to the other field; the
// point key types the decimal comma where the locale's decimal separator is the comma (the
// keypad's point on a Spanish keyboard), and stays a point everywhere else: the point is
// the only other decimal separator a field keeps.
// ActionForTypedChar(U'.', U',')  → {.character = U','}
// ActionForTypedChar(U'.', U'.')  → {.character = U'.'}
// ActionForTypedChar(U'\r', U',') → {.move_to_other_field = true, .character = U'\r'}
TypedCharAction ActionForTypedChar(char32_t typed, char32_t decimal_separator);

// What a field takes of pasted text: the text up to its first line feed, without a carriage
// return just before it, as Windows' single-line edit control pastes. A lone carriage
// return is no line end there and stays for the field's filter.
// FirstPastedLine("4\r\n2") → "4"
// FirstPastedLine("4\r2")    → "4\r2"
std::string_view FirstPastedLine(std::string_view pasted);

}  // namespace monvirta
