#include "ui/common/document_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
                        "carta.txt: Importes convertidos: 1. Le\u00eddo como UTF-8."},
           // Nothing found: the currency chosen named, and nothing to copy or save.
           DocumentCase{"nota", "Nada que convertir: 1998.", &kPeseta, "Nada que convertir: 1998.",
                        "",
                        "nota: No hay ning\u00fan importe en la moneda elegida: peseta "
                        "espa\u00f1ola. Le\u00eddo como UTF-8."},
           DocumentCase{"", "Cuesta 500 ptas.", mark, "Cuesta 500 ptas.", "",
                        "No hay ning\u00fan importe en la moneda elegida: marco alem\u00e1n."},
           // Lines left as they were, the first few listed by number, each line once.
           DocumentCase{"", "1 ptas 12345678901234567890123 ptas 12345678901234567890123 ptas\n"
                            "b\n12345678901234567890123 ptas\n", &kPeseta,
                        "1 ptas (0,01 \u20ac) 12345678901234567890123 ptas "
                        "12345678901234567890123 ptas\nb\n12345678901234567890123 ptas\n",
                        "texto (euros).txt",
                        "Importes convertidos: 1. Sin convertir, tal como estaban: 3 (l\u00edneas "
                        "1, 3)."},
           // A spreadsheet export: a column after the one AmountColumns chooses, whatever
           // the case of its extension; a cell that does not convert is listed by its row.
           DocumentCase{"cuentas.CSV",
                        "Fecha;Concepto;Importe\n1998-01-02;Piso;15.000.000\n"
                        "1998-03-04;Garaje;1.500.000\n1998-05-06;Otro;n/d\n",
                        &kPeseta,
                        "Fecha;Concepto;Importe;Importe (EUR)\n"
                        "1998-01-02;Piso;15.000.000;90.151,82\n"
                        "1998-03-04;Garaje;1.500.000;9.015,18\n1998-05-06;Otro;n/d;\n",
                        "cuentas (euros).CSV",
                        "cuentas.CSV: Importes convertidos en la columna 3: 2. Sin convertir, "
                        "tal como estaban: 1 (filas 4). Le\u00eddo como UTF-8."},
           // Years are not amounts, whichever column comes first.
           DocumentCase{"anual.csv", "A\u00f1o;Concepto;Pesetas\n1998;Pan;1.000.000\n", &kPeseta,
                        "A\u00f1o;Concepto;Pesetas;Pesetas (EUR)\n1998;Pan;1.000.000;6.010,12\n",
                        "anual (euros).csv",
                        "anual.csv: Importes convertidos en la columna 3: 1. Le\u00eddo como "
                        "UTF-8."},
           // No column of amounts: the file as it was, never a broken record.
           DocumentCase{"lista.csv", "nombre,ciudad\nAna,\"Vigo, Galicia\"\n", &kPeseta,
                        "nombre,ciudad\nAna,\"Vigo, Galicia\"\n", "",
                        "lista.csv: Ninguna columna contiene importes: el archivo queda como "
                        "estaba. Le\u00eddo como UTF-8."},
           // An unclosed quote: named at its row, the rest written back as it was.
           DocumentCase{"cita.csv", "Importe;Nota\n1.000.000;a\n15.000;\"b\n2.000;c\n", &kPeseta,
                        "Importe;Importe (EUR);Nota\n1.000.000;6.010,12;a\n15.000;90,15;\"b\n"
                        "2.000;c\n",
                        "cita (euros).csv",
                        "cita.csv: Importes convertidos en la columna 1: 2. Unas comillas "
                        "abiertas en la fila 3 no se cierran: el resto del archivo queda como "
                        "estaba. Le\u00eddo como UTF-8."},
           // Rows pasted from a spreadsheet: a table, its separator the tab.
           DocumentCase{"", "Concepto\tImporte\nPan\t1.000.000\nVino\t15.000\n", &kPeseta,
                        "Concepto\tImporte\tImporte (EUR)\nPan\t1.000.000\t6.010,12\n"
                        "Vino\t15.000\t90,15\n",
                        "texto (euros).txt", "Importes convertidos en la columna 2: 2."},
           // Windows-1252: read, converted and written back in it, "€" its own byte.
           DocumentCase{"viejo.txt", "Pag\xf3 1.000 pesetas \x80", &kPeseta,
                        "Pag\xf3 1.000 pesetas (6,01 \x80) \x80", "viejo (euros).txt",
                        "viejo.txt: Importes convertidos: 1. Le\u00eddo como Windows-1252."},
           // A NUL character: not a text; nothing to copy or save.
           DocumentCase{"", std::string_view("5 ptas\0", 7), &kPeseta, "", "",
                        "No es un texto: no se ha convertido."},
           DocumentCase{"foto.txt", std::string_view("\x89PNG\0\0\0", 7), &kPeseta, "", "",
                        "foto.txt: No es un texto: no se ha convertido."},
           // Empty: a text box says nothing, a file that it holds no amount.
           DocumentCase{"", "", &kPeseta, "", "", ""},
           DocumentCase{"vacio.txt", "", &kPeseta, "", "",
                        "vacio.txt: No hay ning\u00fan importe en la moneda elegida: peseta "
                        "espa\u00f1ola."},
       }) {
    const ConvertedDocument converted = ConvertDocument(c.name, c.bytes, *c.from);
    EXPECT_EQ(converted.text, c.text) << "'" << c.name << "': " << c.bytes;
    EXPECT_EQ(converted.file_name, c.file_name) << "'" << c.name << "'";
    EXPECT_EQ(converted.message, c.message) << "'" << c.name << "'";
  }
}

// A text's numbers are read in the currency's own form unless the user chose one of the two
// common forms. 85.000 / 0,787564 = 107.927,736…; 85.000,50 / 0,787564 = 107.928,371…;
// 1.500 / 200,482 = 7,481…; 85 / 0,787564 = 107,928…
TEST(DocumentConversion, NumbersReadInTheFormChosen) {
  const Currency& pound = *FindCurrency("IEP");
  const Currency& escudo = *FindCurrency("PTE");
  const struct {
    const Currency& from;
    DocumentNumbers numbers;
    std::string_view text;
    std::string_view converted;
  } cases[] = {
      {pound, DocumentNumbers::kCurrencyForm, "Casa: IR\u00a385,000 en total",
       "Casa: IR\u00a385,000 (107.927,74 \u20ac) en total"},
      {pound, DocumentNumbers::kCommaDecimal, "Casa: IR\u00a385,000 en total",
       "Casa: IR\u00a385,000 (107,93 \u20ac) en total"},
      {pound, DocumentNumbers::kCommaDecimal, "IR\u00a385.000,50",
       "IR\u00a385.000,50 (107.928,37 \u20ac)"},
      // The euros written as the numbers were read.
      {pound, DocumentNumbers::kPointDecimal, "IR\u00a385,000.50",
       "IR\u00a385,000.50 (107,928.37 \u20ac)"},
      // The escudo's "$" marks an amount in its own form only.
      {escudo, DocumentNumbers::kCurrencyForm, "Pagou 1.500$00.", "Pagou 1.500$00 (7,48 \u20ac)."},
      {escudo, DocumentNumbers::kCommaDecimal, "Pagou 1.500$00 e Esc. 1.500,00",
       "Pagou 1.500$00 e Esc. 1.500,00 (7,48 \u20ac)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ConvertDocument("", c.text, c.from, c.numbers).text, c.converted)
        << c.from.code << " " << static_cast<int>(c.numbers) << ": " << c.text;
  }
  // A table's cells too.
  EXPECT_EQ(ConvertDocument("casas.csv", "Casa;Precio\nDublin;85,000.50\n", pound,
                            DocumentNumbers::kCurrencyForm, {{2}})
                .text,
            "Casa;Precio;Precio (EUR)\nDublin;85,000.50;107.928,37\n");
  EXPECT_EQ(ConvertDocument("casas.csv", "Casa;Precio\nDublin;85.000,50\n", pound,
                            DocumentNumbers::kCommaDecimal, {{2}})
                .text,
            "Casa;Precio;Precio (EUR)\nDublin;85.000,50;107.928,37\n");
}

// More lines left than are listed: the first ones, then "…".
TEST(DocumentConversion, TheFirstLinesLeftAreListed) {
  std::string text = "1 ptas\n";
  for (int line = 2; line <= 8; ++line) text += "12345678901234567890123 ptas\n";
  EXPECT_EQ(ConvertDocument("", text, kPeseta).message,
            "Importes convertidos: 1. Sin convertir, tal como estaban: 7 (l\u00edneas 2, 3, 4, "
            "5, 6\u2026).");
}

// The text shown is the converted one in UTF-8, whatever the file's encoding, without its
// byte order mark; the bytes saved keep the mark and the encoding.
TEST(DocumentConversion, ShownInUtf8SavedInTheFilesEncoding) {
  const std::string_view utf16le("\xFF\xFE" "5\0 \0p\0t\0a\0s\0", 14);
  const ConvertedDocument notepad = ConvertDocument("bloc.txt", utf16le, kPeseta);
  EXPECT_EQ(notepad.shown, "5 ptas (0,03 \u20ac)");
  EXPECT_EQ(notepad.text, std::string_view("\xFF\xFE" "5\0 \0p\0t\0a\0s\0 \0(\0" "0\0,\0" "0\0"
                                           "3\0 \0\xAC\x20)\0", 32));
  EXPECT_EQ(notepad.message, "bloc.txt: Importes convertidos: 1. Le\u00eddo como UTF-16LE.");

  const ConvertedDocument excel =
      ConvertDocument("excel.csv", "\xEF\xBB\xBFImporte;Nota\n1.000.000;a\n", kPeseta);
  EXPECT_EQ(excel.text, "\xEF\xBB\xBFImporte;Importe (EUR);Nota\n1.000.000;6.010,12;a\n");
  EXPECT_EQ(excel.shown, "Importe;Importe (EUR);Nota\n1.000.000;6.010,12;a\n");
  EXPECT_EQ(excel.columns,
            (std::vector<DocumentColumn>{{"Importe", true}, {"Nota", false}}));

  const ConvertedDocument latin1 = ConvertDocument("libreta.txt", "Pag\xf3 500 ptas", kPeseta);
  EXPECT_EQ(latin1.shown, "Pag\u00f3 500 ptas (3,01 \u20ac)");
}

// The columns the user chose replace the automatic choice; none leaves the file as it was.
TEST(DocumentConversion, ColumnsChosenByTheUser) {
  const std::string_view sales =
      "Fecha;Unidades;Precio unitario (ptas);Total (ptas)\n1998-02-01;3;1.000;3.000\n"
      "1998-02-02;2;15.000;30.000\n";
  const ConvertedDocument automatic = ConvertDocument("ventas.csv", sales, kPeseta);
  EXPECT_EQ(automatic.columns,
            (std::vector<DocumentColumn>{{"Fecha", false},
                                         {"Unidades", false},
                                         {"Precio unitario (ptas)", true},
                                         {"Total (ptas)", true}}));
  EXPECT_EQ(automatic.message,
            "ventas.csv: Importes convertidos en las columnas 3, 4: 4. Le\u00eddo como UTF-8.");

  const ConvertedDocument total = ConvertDocument("ventas.csv", sales, kPeseta, DocumentNumbers::kCurrencyForm, {{4}});
  EXPECT_EQ(total.text,
            "Fecha;Unidades;Precio unitario (ptas);Total (ptas);Total (ptas) (EUR)\n"
            "1998-02-01;3;1.000;3.000;18,03\n1998-02-02;2;15.000;30.000;180,30\n");
  EXPECT_TRUE(total.columns[3].chosen);
  EXPECT_FALSE(total.columns[2].chosen);

  const ConvertedDocument none = ConvertDocument("ventas.csv", sales, kPeseta, DocumentNumbers::kCurrencyForm, {{}});
  EXPECT_EQ(none.text, sales);
  EXPECT_EQ(none.file_name, "");
  EXPECT_EQ(none.message,
            "ventas.csv: Ninguna columna elegida: el archivo queda como estaba. Le\u00eddo como "
            "UTF-8.");
  EXPECT_EQ(std::count_if(none.columns.begin(), none.columns.end(),
                          [](const DocumentColumn& column) { return column.chosen; }),
            0);
}

TEST(DocumentConversion, ATableIsTabSeparatedLinesAlike) {
  for (const auto& [head, table] : std::initializer_list<std::pair<std::string_view, bool>>{
           {"Concepto\tImporte\nPan\t1.000\n", true},
           {"Concepto\tImporte\r\n\r\nPan\t1.000\r\n", true},
           {"a\tb\tc\n1\t2\t3\n4\t5", true},   // the last line cut where the sample ends
           {"Pan\t1.000 ptas\n", false},        // one line: a sentence with a tab
           {"a\tb\n1\t2\t3\n", false},          // lines unlike
           {"Pan 1.000 ptas\nVino 5 ptas\n", false},
       }) {
    EXPECT_EQ(IsTabTable(head), table) << head;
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
