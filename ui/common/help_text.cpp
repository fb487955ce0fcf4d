/*
 * Holds the help message as one string, its lines separated by a carriage return alone.
 */
#include "ui/common/help_text.h"

namespace monvirta {

// Adjacent literals join into one, so a sentence split across source lines still shows as a single
// line.
const std::string_view HELP_TEXT =
    "Teclas: \r"
    "\r"
    "      M -> minimizar conversor.\r"
    "      S -> cerrar conversor (Escape).\r"
    "      D -> acerca del conversor.\r"
    "      A -> muestra esta ayuda.\r"
    "\r"
    "  · Para mostrar el menú pulse el botón derecho del ratón sobre la ventana.\r"
    "\r"
    "  · Para ver todos los decimales del valor pase el cursor del ratón por encima del "
    "número.\r"
    "\r"
    "  · Una vez minimizada la aplicación puede ver la última conversión pasando el cursor "
    "del ratón por encima del icono del conversor (en la barra de tareas de Windows).";

}  // namespace monvirta
