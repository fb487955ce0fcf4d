// The texts only the web page shows, beside those it shares with the desktop window.
#pragma once

#include "language/catalogue.h"

namespace monvirta {

// The document's title and description, as a browser's tab and a search engine show them.
inline constexpr Text kPageTitle = Text("Monvirta: conversor exacto de euros y pesetas");
inline constexpr Text kPageDescription = Text(
    "Convierte entre euros y pesetas a 166,386 pesetas por euro con las cifras exactas del "
    "redondeo legal, también sin conexión.");
// The menu's name for M in a browser, which keeps the converter on top in a small window of
// its own rather than minimising it.
inline constexpr Text kKeepOnTopCommand = Text("Mantener encima");
// Shown in the tab while the converter is in that window, above a button that brings it
// back.
inline constexpr Text kKeptOnTopNotice = Text(
    "El conversor está en su propia ventana, encima de las demás. Para traerlo de vuelta, "
    "cierre esa ventana o pulse S en ella.");
inline constexpr Text kBringBackButton = Text("Traer el conversor aquí");
// The name of the list, beside the national field, that chooses its currency.
inline constexpr Text kCurrencyChooserName = Text("Moneda");

}  // namespace monvirta
