// The program's own texts, in Spanish, UTF-8. Both toolkits take them from here.
#pragma once

#include <string>
#include <string_view>

#include "ui/common/system.h"

namespace monvirta::texts {

// The version texts users have always seen, kept exactly as shipped: the title says
// "Monvirta 1.8" and the About dialog "Monvirta 1.7.8.30", while the file version
// (1.7.7.9, from the build's project version) and the resource's product version
// "1.7.7.8" are other numbers again. They are texts, not the build's version.
inline constexpr std::string_view kApplicationTitle = "Monvirta 1.8";
inline constexpr std::string_view kWindowCaption = "Monvirta";
inline constexpr std::string_view kEuroLabel = "€";
inline constexpr std::string_view kPesetaLabel = "Pta";
// The fields' names for screen readers, which the symbols beside them do not give.
inline constexpr std::string_view kEuroFieldName = "Euros";
inline constexpr std::string_view kPesetaFieldName = "Pesetas";

inline constexpr std::string_view kHelpCaption = "Información";
inline constexpr std::string_view kHelpButton = "Aceptar";

inline constexpr std::string_view kAboutCaption = "Acerca de...";
inline constexpr std::string_view kAboutVersion = "Monvirta 1.7.8.30";
inline constexpr std::string_view kAboutMemoryLabel = "Memoria física:";
inline constexpr std::string_view kAboutFreeLabel = "Memoria libre:";
inline constexpr std::string_view kAboutOpen = "Abrir";
inline constexpr std::string_view kAboutDontOpen = "No abrir";
// The options' tooltips name what starts the program: Windows there, the desktop session
// elsewhere.
inline constexpr std::string_view kAboutOpenHintWindows = "Abrir al iniciar Windows";
inline constexpr std::string_view kAboutDontOpenHintWindows = "No abrir al iniciar Windows";
inline constexpr std::string_view kAboutOpenHintSession = "Abrir al iniciar la sesión";
inline constexpr std::string_view kAboutDontOpenHintSession = "No abrir al iniciar la sesión";
inline constexpr std::string_view kAboutOpenHint =
    kBuiltForWindows ? kAboutOpenHintWindows : kAboutOpenHintSession;
inline constexpr std::string_view kAboutDontOpenHint =
    kBuiltForWindows ? kAboutDontOpenHintWindows : kAboutDontOpenHintSession;
inline constexpr std::string_view kAboutOk = "&Aceptar";

// The web page's menu button, which stands for the desktop window's right click, and its
// error box's one button.
inline constexpr std::string_view kMenuButtonName = "Menú";
inline constexpr std::string_view kErrorBoxButton = "Aceptar";

// The web link's address could not be handed to a browser: the box names it, so that the
// user can open it some other way.
// WebLinkFailedMessage("https://example.org") → "No se pudo abrir https://example.org"
inline std::string WebLinkFailedMessage(std::string_view address) {
  return "No se pudo abrir " + std::string(address);
}

inline constexpr std::string_view kTrayTipWithoutConversion = "Conversor (por Vadimor)";

}  // namespace monvirta::texts
