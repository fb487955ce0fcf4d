#pragma once

#include <array>
#include <string_view>
#include <vector>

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

// The web page's help: a menu button stands for the right click and a touch for the hover,
// and there is no icon. M and S are told of only where the browser can keep the converter
// on top in a window of its own, the only thing they do in a page.
inline std::vector<Text> PageHelpLines(bool keep_on_top_offered) {
  std::vector<Text> lines{Text("Teclas: "), Text()};
  if (keep_on_top_offered) {
    lines.push_back(Text("      M -> mantener el conversor encima de las demás ventanas."));
    lines.push_back(Text("      S -> devolver el conversor a la página (Escape)."));
  }
  lines.insert(lines.end(), {
      Text("      D -> acerca del conversor."),
      Text("      A -> muestra esta ayuda."),
      Text(),
      Text("  · Para mostrar el menú pulse el botón ☰ junto al conversor."),
      Text(),
      Text("  · Para ver todos los decimales del valor pase el cursor del ratón por encima del "
           "número, o toque el campo en una pantalla táctil."),
  });
  return lines;
}

// The help box wraps the text at half the width of the primary screen.
// HelpTextWrapWidth(1024) → 512
inline int HelpTextWrapWidth(int screen_width) {
  return screen_width / 2;
}

}  // namespace monvirta
