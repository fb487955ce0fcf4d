#pragma once

#include <array>
#include <string_view>

#include "language/catalogue.h"
#include "ui/common/system.h"

namespace monvirta {

// The last line names where the minimised converter's icon is: Windows' taskbar there, the
// desktop's notification area elsewhere.
inline constexpr Text kHelpMinimisedLineWindows =
    Text("  · Una vez minimizada la aplicación puede ver la última conversión pasando el cursor del "
    "ratón por encima del icono del conversor (en la barra de tareas de Windows).");
inline constexpr Text kHelpMinimisedLineDesktop =
    Text("  · Una vez minimizada la aplicación puede ver la última conversión pasando el cursor del "
    "ratón por encima del icono del conversor (en el área de notificación del escritorio).");

// The help message, line by line: on Windows 480 characters when each line but the last
// ends with one character. Each toolkit ends the lines its own way.
// TRANSLATORS: the key lines name the keys D, A, M and S, which are the same in every
// language.
inline constexpr std::array<Text, 12> kHelpLines{
    Text("Teclas: "),
    Text(),
    Text("      M -> minimizar conversor."),
    Text("      S -> cerrar conversor (Escape)."),
    Text("      D -> acerca del conversor."),
    Text("      A -> muestra esta ayuda."),
    Text(),
    Text("  · Para mostrar el menú pulse el botón derecho del ratón sobre la ventana."),
    Text(),
    Text("  · Para ver todos los decimales del valor pase el cursor del ratón por encima del número."),
    Text(),
    kBuiltForWindows ? kHelpMinimisedLineWindows : kHelpMinimisedLineDesktop,
};

// The help box wraps the text at half the width of the primary screen.
// HelpTextWrapWidth(1024) → 512
inline int HelpTextWrapWidth(int screen_width) {
  return screen_width / 2;
}

}  // namespace monvirta
