#pragma once

#include <array>
#include <string_view>

#include "ui/common/system.h"

namespace monvirta {

// The last line names where the minimised converter's icon is: Windows' taskbar there, the
// desktop's notification area elsewhere.
inline constexpr std::string_view kHelpMinimisedLineWindows =
    "  · Una vez minimizada la aplicación puede ver la última conversión pasando el cursor del "
    "ratón por encima del icono del conversor (en la barra de tareas de Windows).";
inline constexpr std::string_view kHelpMinimisedLineDesktop =
    "  · Una vez minimizada la aplicación puede ver la última conversión pasando el cursor del "
    "ratón por encima del icono del conversor (en el área de notificación del escritorio).";

// The help message, line by line: on Windows 480 characters when each line but the last
// ends with one character. Each toolkit ends the lines its own way.
inline constexpr std::array<std::string_view, 12> kHelpLines{
    "Teclas: ",
    "",
    "      M -> minimizar conversor.",
    "      S -> cerrar conversor (Escape).",
    "      D -> acerca del conversor.",
    "      A -> muestra esta ayuda.",
    "",
    "  · Para mostrar el menú pulse el botón derecho del ratón sobre la ventana.",
    "",
    "  · Para ver todos los decimales del valor pase el cursor del ratón por encima del número.",
    "",
    kBuiltForWindows ? kHelpMinimisedLineWindows : kHelpMinimisedLineDesktop,
};

// The help box wraps the text at half the width of the primary screen.
// HelpTextWrapWidth(1024) → 512
inline int HelpTextWrapWidth(int screen_width) {
  return screen_width / 2;
}

}  // namespace monvirta
