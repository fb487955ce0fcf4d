#pragma once

#include <optional>

namespace monvirta {

enum class Command { AcercaDe, Ayuda, Minimizar, Salir, Configuracion };

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The command a key runs at key-down: the letters D, A, M and S, upper or lower case
// (Caps Lock does not matter), with no Shift, Ctrl or Alt held.
// CommandForKey('M', {})              → Command::Minimizar
// CommandForKey('m', {.shift = true}) → nullopt
std::optional<Command> CommandForKey(char32_t letter, KeyModifiers modifiers);

// What a typed character does at the window before the field sees it: Escape closes,
// "m" or "M" (reachable only with Shift, since plain M is taken at key-down) minimises.
std::optional<Command> CommandForTypedChar(char32_t character);

}  // namespace monvirta
