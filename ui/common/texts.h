// The program's own texts, in Spanish, UTF-8. Both toolkits take them from here.
#pragma once

#include <string_view>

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
inline constexpr std::string_view kAboutOpenHint = "Abrir al iniciar Windows";
inline constexpr std::string_view kAboutDontOpen = "No abrir";
inline constexpr std::string_view kAboutDontOpenHint = "No abrir al iniciar Windows";
inline constexpr std::string_view kAboutOk = "&Aceptar";

// The web page's menu button, which stands for the desktop window's right click, and its
// error box's one button.
inline constexpr std::string_view kMenuButtonName = "Menú";
inline constexpr std::string_view kErrorBoxButton = "Aceptar";

inline constexpr std::string_view kTrayTipWithoutConversion = "Conversor (por Vadimor)";

}  // namespace monvirta::texts
