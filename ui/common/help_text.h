#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "language/catalogue.h"
#include "ui/common/system.h"

namespace monvirta {

// The last line names where the minimised converter's icon is: Windows' taskbar there, the
// desktop's notification area elsewhere.
inline constexpr Text kHelpMinimisedLineWindows = Text(
    "  · Una vez minimizada la aplicación puede ver la última conversión pasando el cursor del "
    "ratón por encima del icono del conversor (en la barra de tareas de Windows).");
inline constexpr Text kHelpMinimisedLineDesktop = Text(
    "  · Una vez minimizada la aplicación puede ver la última conversión pasando el cursor del "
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
    Text("  · Para ver todos los decimales del valor pase el cursor del ratón por encima del "
         "número."),
    Text(),
    kBuiltForWindows ? kHelpMinimisedLineWindows : kHelpMinimisedLineDesktop,
};

// The web page's help: a menu button stands for the right click and a touch for the hover,
// and there is no icon. M and S are told of only where the browser can keep the converter
// on top in a window of its own, the only thing they do in a page. The last line names the
// national field's currency as the list beside it does:
// "  · Moneda del segundo campo: marco alemán. Puede elegir otra en la lista junto a él."
inline std::vector<std::string> PageHelpLines(bool keep_on_top_offered,
                                              std::string_view national_currency_name) {
  std::vector<std::string> lines{std::string(PageText("Teclas: ")), std::string()};
  if (keep_on_top_offered) {
    lines.emplace_back(PageText("      M -> mantener el conversor encima de las demás ventanas."));
    lines.emplace_back(PageText("      S -> devolver el conversor a la página (Escape)."));
  }
  lines.emplace_back(PageText("      D -> acerca del conversor."));
  lines.emplace_back(PageText("      A -> muestra esta ayuda."));
  lines.emplace_back();
  lines.emplace_back(PageText("  · Para mostrar el menú pulse el botón ☰ junto al conversor."));
  lines.emplace_back();
  lines.emplace_back(
      PageText("  · Para ver todos los decimales del valor pase el cursor del ratón por encima del "
               "número, o toque el campo en una pantalla táctil."));
  lines.emplace_back();
  // TRANSLATORS: %s is the currency's name as the list of currencies shows it ("peseta
  // española"); the list stands beside the second field.
  lines.push_back(Formatted(
      PageText("  · Moneda del segundo campo: %s. Puede elegir otra en la lista junto a él."),
      {national_currency_name}));
  return lines;
}

// The help box wraps the text at half the width of the primary screen.
// HelpTextWrapWidth(1024) → 512
inline int HelpTextWrapWidth(int screen_width) {
  return screen_width / 2;
}

}  // namespace monvirta
