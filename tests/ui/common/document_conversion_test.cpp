#include "ui/common/document_conversion.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace monvirta {
namespace {

// The figures in euros are worked out by hand: 1.000.000 / 166,386 = 6.010,121…;
// 15.000.000 / 166,386 = 90.151,815…; 1.500.000 / 166,386 = 9.015,181…;
// 100 / 1,95583 = 51,129…
struct DocumentCase {
  std::string_view name;
  std::string_view bytes;
  const Currency* from;
  std::string_view text;
  std::string_view file_name;
  std::string_view message;
};

TEST(DocumentConversion, TextsAndSpreadsheetExports) {
  const Currency* mark = FindCurrency("DEM");
  for (const DocumentCase& c : {
           // A pasted text: the euros after each amount, the sentence's full stop kept out.
           DocumentCase{"", "Precio: 1.000.000 ptas.\r\nSin importe: 12.\r\n", &kPeseta,
                        "Precio: 1.000.000 ptas (6.010,12 \u20ac).\r\nSin importe: 12.\r\n",
                        "texto (euros).txt", "Importes convertidos: 1."},
           DocumentCase{"carta.txt", "100 DM", mark, "100 DM (51,13 \u20ac)", "carta (euros).txt",
                        "carta.txt: Importes convertidos: 1."},
           DocumentCase{"nota", "Nada que convertir: 1998.", &kPeseta, "Nada que convertir: 1998.",
                        "nota (euros)", "nota: No hay ning\u00fan importe que convertir."},
           // A spreadsheet export: a column after the first that holds amounts, whatever
           // the case of its extension; a cell that does not convert is counted and left.
           DocumentCase{"cuentas.CSV",
                        "Fecha;Concepto;Importe\n1998-01-02;Piso;15.000.000\n"
                        "1998-03-04;Garaje;1.500.000\n1998-05-06;Otro;n/d\n",
                        &kPeseta,
                        "Fecha;Concepto;Importe;Importe (EUR)\n"
                        "1998-01-02;Piso;15.000.000;90.151,82\n"
                        "1998-03-04;Garaje;1.500.000;9.015,18\n1998-05-06;Otro;n/d;\n",
                        "cuentas (euros).CSV",
                        "cuentas.CSV: Importes convertidos en la columna 3: 2. Sin convertir, "
                        "tal como estaban: 1."},
           // No column of amounts: the file as it was, never a broken record.
           DocumentCase{"lista.csv", "nombre,ciudad\nAna,\"Vigo, Galicia\"\n", &kPeseta,
                        "nombre,ciudad\nAna,\"Vigo, Galicia\"\n", "lista (euros).csv",
                        "lista.csv: Ninguna columna contiene importes: el archivo queda como "
                        "estaba."},
           // Not text: a Latin-1 file, a NUL byte; nothing to copy or save.
           DocumentCase{"viejo.txt", "1.000 pesetas \xe9", &kPeseta, "", "",
                        "viejo.txt: No es un texto (UTF-8): no se ha convertido."},
           DocumentCase{"", std::string_view("5 ptas\0", 7), &kPeseta, "", "",
                        "No es un texto (UTF-8): no se ha convertido."},
           // Empty: a text box says nothing, a file that it holds no amount.
           DocumentCase{"", "", &kPeseta, "", "", ""},
           DocumentCase{"vacio.txt", "", &kPeseta, "", "",
                        "vacio.txt: No hay ning\u00fan importe que convertir."},
       }) {
    const ConvertedDocument converted = ConvertDocument(c.name, c.bytes, *c.from);
    EXPECT_EQ(converted.text, c.text) << "'" << c.name << "': " << c.bytes;
    EXPECT_EQ(converted.file_name, c.file_name) << "'" << c.name << "'";
    EXPECT_EQ(converted.message, c.message) << "'" << c.name << "'";
  }
}

TEST(DocumentConversion, LargerThanTheLimitIsRefusedBeforeItIsRead) {
  EXPECT_FALSE(RefusedDocument("a.txt", kLargestDocument).has_value());
  const std::optional<ConvertedDocument> refused = RefusedDocument("a.txt", kLargestDocument + 1);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->file_name, "");
  EXPECT_EQ(refused->message,
            "a.txt: Demasiado grande: se convierten textos y archivos de hasta 20 MB.");
  EXPECT_EQ(UnreadableDocument("b.csv").message, "b.csv: No se pudo leer el archivo.");
}

}  // namespace
}  // namespace monvirta
