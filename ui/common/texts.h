// The program's own texts, UTF-8. Both toolkits take them from here. Those the user reads in
// their language are Texts, written in Spanish; the product and version texts and the
// currency symbols stay as they are in every language.
#pragma once

#include <string>
#include <string_view>

#include "language/catalogue.h"
#include "ui/common/system.h"

namespace monvirta::texts {

// The version texts are texts, not the build's version: the title says "Monvirta 1.8" and
// the About dialog "Monvirta 1.7.8.30", while the file version (1.7.7.9, from the build's
// project version) and the resource's product version "1.7.7.8" are other numbers again.
inline constexpr std::string_view kApplicationTitle = "Monvirta 1.8";
inline constexpr std::string_view kWindowCaption = "Monvirta";
inline constexpr std::string_view kEuroLabel = "€";
inline constexpr std::string_view kPesetaLabel = "Pta";
// The fields' names for screen readers, which the symbols beside them do not give.
inline constexpr Text kEuroFieldName = PageText("Euros");
inline constexpr Text kPesetaFieldName = PageText("Pesetas");

inline constexpr Text kHelpCaption = PageText("Información");
// The button that closes the help box, and the page's error box.
inline constexpr Text kAcceptButton = PageText("Aceptar");

inline constexpr Text kAboutCaption = PageText("Acerca de...");
inline constexpr std::string_view kAboutVersion = "Monvirta 1.7.8.30";
inline constexpr Text kAboutCredits =
    PageText("Trevalk, 2001-2026. Programa gratuito de libre distribución.");
inline constexpr Text kAboutMemoryLabel = Text("Memoria física:");
inline constexpr Text kAboutFreeLabel = Text("Memoria libre:");
inline constexpr Text kAboutOpen = Text("Abrir");
inline constexpr Text kAboutDontOpen = Text("No abrir");
// The options' tooltips name what starts the program: Windows there, the desktop session
// elsewhere.
inline constexpr Text kAboutOpenHintWindows = Text("Abrir al iniciar Windows");
inline constexpr Text kAboutDontOpenHintWindows = Text("No abrir al iniciar Windows");
inline constexpr Text kAboutOpenHintSession = Text("Abrir al iniciar la sesión");
inline constexpr Text kAboutDontOpenHintSession = Text("No abrir al iniciar la sesión");
inline constexpr Text kAboutOpenHint =
    kBuiltForWindows ? kAboutOpenHintWindows : kAboutOpenHintSession;
inline constexpr Text kAboutDontOpenHint =
    kBuiltForWindows ? kAboutDontOpenHintWindows : kAboutDontOpenHintSession;
// TRANSLATORS: "&" comes before the letter that presses the button, with or without Alt.
inline constexpr Text kAboutOk = PageText("&Aceptar");

// The web page's menu button, which stands for the desktop window's right click.
inline constexpr Text kMenuButtonName = PageText("Menú");

// The web link's address could not be handed to a browser: the box names it, so that the
// user can open it some other way.
// WebLinkFailedMessage("https://example.org") → "No se pudo abrir https://example.org"
inline std::string WebLinkFailedMessage(std::string_view address) {
  // TRANSLATORS: %s is the web address.
  return Formatted(Text("No se pudo abrir %s"), {address});
}

inline constexpr Text kTrayTipWithoutConversion = Text("Conversor (por Vadimor)");

}  // namespace monvirta::texts
