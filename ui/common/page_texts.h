// The texts only the web page shows, beside those it shares with the desktop window. Each
// text the page shows, here or elsewhere, is written PageText("…"): the mark alone puts it
// into the page's catalogues (language/CMakeLists.txt); the page's script asks for it by
// the name PageTexts gives it (ui/common/page_model.cpp), or a function of ui/common
// returns it.
#pragma once

#include "language/catalogue.h"

namespace monvirta {

// The document's title and description, as a browser's tab and a search engine show them.
inline constexpr Text kPageTitle = PageText("Monvirta: conversor exacto de euros y pesetas");
inline constexpr Text kPageDescription = PageText(
    "Convierte entre euros y pesetas a 166,386 pesetas por euro con las cifras exactas del "
    "redondeo legal, también sin conexión.");
// The menu's name for M in a browser, which keeps the converter on top in a small window of
// its own rather than minimising it.
inline constexpr Text kKeepOnTopCommand = PageText("Mantener encima");
// Shown in the tab while the converter is in that window, above a button that brings it
// back.
inline constexpr Text kKeptOnTopNotice = PageText(
    "El conversor está en su propia ventana, encima de las demás. Para traerlo de vuelta, "
    "cierre esa ventana o pulse S en ella.");
inline constexpr Text kBringBackButton = PageText("Traer el conversor aquí");
// The name of the list, beside the national field, that chooses its currency.
inline constexpr Text kCurrencyChooserName = PageText("Moneda");

// The text conversion below the converter: its heading, what it does, and its controls.
inline constexpr Text kDocumentHeading = PageText("Convertir un texto");
inline constexpr Text kDocumentIntro = PageText(
    "Pegue aquí un texto, o suelte o abra un archivo .txt o .csv: cada importe de la moneda "
    "elegida arriba lleva al lado su valor en euros. El texto se convierte en este navegador "
    "y no se envía a ninguna parte.");
inline constexpr Text kDocumentInputName = PageText("Texto que convertir");
inline constexpr Text kOpenFileButton = PageText("Abrir un archivo…");
// The list beside the text, named "Números", that chooses how its numbers are read: as the
// people of the currency chosen above wrote them ("IR£85,000.50" in Ireland), else as one
// of the two samples that follow it in the list, "1.234,56" and "1,234.56", which stay as
// they are. Kept short: a list is as wide as its longest choice, at twice the text size too.
inline constexpr Text kNumberFormChooserName = PageText("Números");
inline constexpr Text kCurrencyNumberForm = PageText("Como en la moneda elegida");
inline constexpr Text kDocumentOutputName = PageText("Texto convertido");
inline constexpr Text kCopyButton = PageText("Copiar");
inline constexpr Text kSaveButton = PageText("Guardar");
inline constexpr Text kCopied = PageText("Texto convertido copiado.");
// Where the browser refuses the clipboard, the converted text is selected instead.
inline constexpr Text kCopyRefused = PageText(
    "El navegador no deja copiar: el texto convertido queda seleccionado; cópielo con "
    "Ctrl+C.");
// The file a converted text is saved as: the input's name before its extension.
// TRANSLATORS: %s is the name of the file without its extension, as in "presupuesto (euros)".
inline constexpr Text kConvertedFileName = PageText("%s (euros)");
// The name a pasted text is saved under, before " (euros).txt".
inline constexpr Text kPastedTextName = PageText("texto");
// TRANSLATORS: %s is how many amounts were converted.
inline constexpr Text kAmountsConverted = PageText("Importes convertidos: %s.");
// TRANSLATORS: the first %s is the column's number, counted from 1; the second how many
// amounts were converted.
inline constexpr Text kColumnConverted = PageText("Importes convertidos en la columna %s: %s.");
// TRANSLATORS: the first %s lists the columns' numbers, counted from 1, as in "3, 4"; the
// second is how many amounts were converted.
inline constexpr Text kColumnsConverted = PageText("Importes convertidos en las columnas %s: %s.");
// TRANSLATORS: the first %s is how many amounts did not convert; the second lists the
// numbers of the lines they are on, counted from 1, as in "2, 7, 9" (or "2, 7, 9, 12, 15…").
inline constexpr Text kLinesLeft = PageText("Sin convertir, tal como estaban: %s (líneas %s).");
// TRANSLATORS: the first %s is how many cells did not convert; the second lists the
// numbers of their rows, counted from 1 (the header is row 1), as in "2, 7, 9".
inline constexpr Text kRowsLeft = PageText("Sin convertir, tal como estaban: %s (filas %s).");
// TRANSLATORS: %s is the row's number, counted from 1.
inline constexpr Text kUnclosedQuote = PageText(
    "Unas comillas abiertas en la fila %s no se cierran: el resto del archivo queda como "
    "estaba.");
// TRANSLATORS: %s is the name of the currency chosen, as the list of currencies shows it
// ("marco alemán").
inline constexpr Text kNoAmountOfCurrency = PageText("No hay ningún importe en la moneda elegida: %s.");
inline constexpr Text kNoAmountColumn =
    PageText("Ninguna columna contiene importes: el archivo queda como estaba.");
// The user unchose every column of the list.
inline constexpr Text kNoColumnChosen =
    PageText("Ninguna columna elegida: el archivo queda como estaba.");
// TRANSLATORS: %s is the name of the encoding the file was read in, as in "Windows-1252" or
// "UTF-16LE".
inline constexpr Text kReadAs = PageText("Leído como %s.");
inline constexpr Text kDocumentTooLarge =
    PageText("Demasiado grande: se convierten textos y archivos de hasta 20 MB.");
inline constexpr Text kDocumentUnreadable = PageText("No se pudo leer el archivo.");
// Bytes no text holds (a NUL character): an image, a spreadsheet's own format.
inline constexpr Text kDocumentNotText = PageText("No es un texto: no se ha convertido.");
// The name of the list, beside the converted text, of a table's columns to convert.
inline constexpr Text kColumnChooserName = PageText("Columnas que convertir");
// TRANSLATORS: the added column's header: the chosen column's header, then the code of the
// currency its amounts are converted to, as in "Importe (EUR)".
inline constexpr Text kAddedColumnHeader = PageText("%s (%s)");

}  // namespace monvirta
