/*
 * Checks that AmountFinder picks the amounts of one currency out of running text, with their exact
 * extent, value and sign, and leaves other numbers alone. AmountsIn drives it: MayStart screens a
 * byte, At reads an amount from that position, and the scan goes on from the amount's end. The
 * tables of phrases in several languages go through that helper and compare whole lists of Found.
 * The last test takes amounts on through CurrencyConversion and AmountText to the written result.
 */
#include "documents/amount_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/currency.h"

namespace monvirta {
namespace {

// An amount as the tables state it, with its text in place of offsets so that a row can be read by
// itself. The sign stays out of the value: "-5.000 ptas" has the value 5 × 10^3 and negative set.
struct Found {
  std::string text;
  // Coefficient × 10^exponent, written in the tables with trailing zeros moved to the exponent:
  // "1.250.000" is {125, 4} and "1.234,50" is {12345, -1}. Empty when an amount is found but its
  // number has too many digits to read.
  std::optional<TypedAmount> value;
  bool negative;
  friend bool operator==(const Found&, const Found&) = default;
};

// GoogleTest finds this function by the argument's type and uses it in failure messages, where a
// Found then reads like "-5.000 ptas" 5e3 negative.
void PrintTo(const Found& found, std::ostream* os) {
  *os << '"' << found.text << '"';
  if (found.value) *os << " " << found.value->coefficient << "e" << found.value->exponent;
  if (found.negative) *os << " negative";
}

// Every amount of `currency` in `text`, scanned from the left as a document is.
std::vector<Found> AmountsIn(std::string_view text, const Currency& currency = kPeseta,
                             NumberForm form = SpanishNumberForm()) {
  const AmountFinder finder(currency, std::move(form));
  std::vector<Found> amounts;
  // The loop has no step of its own: every path through the body must move `at` forward.
  for (size_t at = 0; at < text.size();) {
    // The cast matters where char is signed: the first byte of "₧" would otherwise arrive as a
    // negative number. A yes here is only a hint, and At decides.
    if (!finder.MayStart(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    // At gets the whole text and a position, not the rest of the text, so it can see what comes
    // before. In "1.5 millones de pesetas" the scan also reaches the "5", which must be refused
    // there although "5 millones de pesetas" alone is an amount.
    const std::optional<FoundAmount> found = finder.At(text, at, true);
    if (!found) {
      ++at;
      continue;
    }
    // begin and end are offsets into the whole text with end exclusive, while substr wants a
    // length, hence the difference.
    amounts.push_back({std::string(text.substr(found->begin, found->end - found->begin)),
                       found->value, found->negative});
    // Going on from the end keeps a second amount from starting inside the first: "ESP 1.000 o
    // 2.000 ESP" gives two amounts, and "1.000" isn't read again without its marker.
    at = found->end;
  }
  return amounts;
}

// Phrases of the kinds of documents that hold pesetas, in the five languages, where nothing
// is an amount of pesetas.
TEST(AmountFinderTest, FindsNoFalseAmounts) {
  // Several phrases hold the currency's own markers where they mark nothing: "ESP15000",
  // "PTS-2000" and "2000pesetasX" must be refused, although "1000ptas" and "Pts.1.000" in the next
  // test are amounts. A change that loosens how markers join to numbers has to pass both tables.
  const char* phrases[] = {
      // Deeds and wills.
      "Ante mí, el Notario, comparece Don Juan, con D.N.I. 12.345.678-Z, vecino de Madrid.",
      "Otorgada en Sevilla a 12.05.1998, número 1.234 de mi protocolo, conforme a la Ley 46/1998.",
      "Finca registral 4.567, tomo 1.203, libro 89, folio 112, inscripción 3ª.",
      "Davant meu, el Notari, compareix la senyora Maria, amb DNI 38.123.456-B, el 3/4/1997.",
      "Lego a mi sobrino la casa de la calle Mayor 15, 2º piso, y 40 acciones de Telefónica.",
      "Deixo als meus fills la finca del carrer Major 7 i 300 accions del Banc.",
      "Ante min, o Notario, comparece Dona Rosa, veciña de Lugo, rúa do Vilar 23.",
      "Nik, notarioak, 1998ko maiatzaren 12an, 1.234 protokolo-zenbakiarekin.",
      // Bank statements.
      "Saldo anterior 1.234.567 | Fecha 31/12/1998 | Oficina 0049-1500",
      "Cuenta 2100 0418 45 0200051332, tel. 91 555 12 34, fax 93-456-78-90",
      "Transferencia de 1.000 USD, 500 DM y 2.000 FF al extranjero.",
      "Compte 0182-3456-78, saldo 12.500 dòlars el 15.06.1999.",
      // Price lists and press cuttings.
      "Precio de la unidad: 1.500 dólares; IVA 16%; 3 unidades por caja.",
      "El ptasco no es una moneda; ni el pesetero ni la ptasquera.",
      "Prezo: 2 kg de patacas, 3 litros de leite, 5 caixas.",
      "Prezioa: 300 dolar, 12 kilo, 4 litro.",
      "The price was 1,500 dollars and 300 pounds in 1998; call 555-1234.",
      "Versión 2.5.1 del programa, capítulo 3.2, artículo 14.3.",
      "Rebajas del 20 al 30 % en 1.000 artículos del 2 al 15 de enero.",
      "Referencia ESP15000, código PTS-2000 y ref. 2000pesetasX.",
      "En 1.000.000 de casos y 2 millones de personas.",
      "Un millón de gracias, mil millones de estrellas.",
      // A year before "mil" or "millones" is not their number; a code before a passport's or
      // a postal code's digits, or after a country's label, marks no amount; a number broken
      // by a line end inside its grouping is no amount.
      "En 1998 mil personas y en 2001 millones de visitas.",
      "El 1999 mil persones i el 1998 milions de visites.",
      "No 1998 mil persoas e en 1999 millóns de visitas.",
      "1998 mila pertsona, 1999 milioi bisita.",
      "In 1998 million visitors came.",
      "Pasaporte: ESP 12345678. País ESP 28001.",
      "Passaport: ESP 12345678. País: ESP 08001.",
      "Pasaportea: ESP 12345678. Herrialdea: ESP 20001.",
      "Passport: ESP 12345678. Country: ESP 28001.",
      "Nacionalidade ESP 15701, pasaporte ESP 87654321.",
      "Cuota de 1.250.\n000 de socios.",
      // A word that is also a number with no currency after it.
      "Un hombre, mil veces, cien años, dos casas y medio millón de gracias.",
      "Un home, mil vegades, cent anys, dues cases i mig milió de gràcies.",
      "Un home, mil veces, cen anos, dúas casas e medio millón de grazas.",
      "Gizon bat, mila aldiz, ehun urte, bi etxe eta milioi bat esker.",
      "One man, a thousand times, a hundred years; cents and dos.",
  };
  for (const char* phrase : phrases) {
    SCOPED_TRACE(phrase);
    // Comparing with an empty list, not just its size, makes a failure print the false amounts
    // themselves.
    EXPECT_EQ(AmountsIn(phrase), std::vector<Found>{});
  }
}

// The extent is checked as strictly as the value. A stop after an abbreviation belongs to the
// amount when the sentence goes on, as in "25.000 pts. el lunes", but not when a capital follows,
// as in "25.000 pts. El lunes". The stop that ends "Total: Ptas. 15.000." stays outside too.
TEST(AmountFinderTest, FindsEachAmountWithItsMarkersAndMultiplier) {
  struct Case {
    const char* text;
    // In the order they stand in the text; one text may hold several.
    std::vector<Found> amounts;
  };
  // A multiplier adds to the exponent: "1,5 millones" is 15 × 10^-1 × 10^6, so {15, 5}. Digits and
  // words must lead to the same form: "medio millón" is {5, 5}, just as "500.000,-" is.
  const Case cases[] = {
      {"vende por 1.000.000 ptas. la finca", {{"1.000.000 ptas.", TypedAmount{1, 6}, false}}},
      {"Total: Ptas. 15.000.", {{"Ptas. 15.000", TypedAmount{15, 3}, false}}},
      {"la suma de 3.000.000 de pesetas.", {{"3.000.000 de pesetas", TypedAmount{3, 6}, false}}},
      {"Cuesta 25.000 pts. El lunes", {{"25.000 pts", TypedAmount{25, 3}, false}}},
      {"cuesta 25.000 pts. el lunes", {{"25.000 pts.", TypedAmount{25, 3}, false}}},
      {"1,5 millones de pesetas", {{"1,5 millones de pesetas", TypedAmount{15, 5}, false}}},
      {"un millón de pesetas", {{"un millón de pesetas", TypedAmount{1, 6}, false}}},
      {"UN MILLÓN DE PESETAS", {{"UN MILLÓN DE PESETAS", TypedAmount{1, 6}, false}}},
      {"mil millones de pesetas", {{"mil millones de pesetas", TypedAmount{1, 9}, false}}},
      {"15 mil pesetas", {{"15 mil pesetas", TypedAmount{15, 3}, false}}},
      {"2 500 000 PESETAS", {{"2 500 000 PESETAS", TypedAmount{25, 5}, false}}},
      {"1000ptas", {{"1000ptas", TypedAmount{1, 3}, false}}},
      {"₧ 500 y 700₧", {{"₧ 500", TypedAmount{5, 2}, false}, {"700₧", TypedAmount{7, 2}, false}}},
      {"ESP 1.000 o 2.000 ESP",
       {{"ESP 1.000", TypedAmount{1, 3}, false}, {"2.000 ESP", TypedAmount{2, 3}, false}}},
      {"cargo -5.000 ptas", {{"-5.000 ptas", TypedAmount{5, 3}, true}}},
      {"1.234,50 pesetas", {{"1.234,50 pesetas", TypedAmount{12345, -1}, false}}},
      // Catalan, Galician, Basque, English.
      {"3 milions de pessetes", {{"3 milions de pessetes", TypedAmount{3, 6}, false}}},
      {"un milió de pessetes", {{"un milió de pessetes", TypedAmount{1, 6}, false}}},
      {"2 millóns de pesetas", {{"2 millóns de pesetas", TypedAmount{2, 6}, false}}},
      {"5 milioi pezeta eta 300 pezetak",
       {{"5 milioi pezeta", TypedAmount{5, 6}, false}, {"300 pezetak", TypedAmount{3, 2}, false}}},
      {"20.000 pezetako", {{"20.000 pezetako", TypedAmount{2, 4}, false}}},
      {"a 500 peseta coin", {{"500 peseta", TypedAmount{5, 2}, false}}},
      // The notations of the time: no cents, markers touching the number or across a line.
      {"8.000.000.- pesetas", {{"8.000.000.- pesetas", TypedAmount{8, 6}, false}}},
      {"62.345,- ptas. y 500.000,- pesetas",
       {{"62.345,- ptas.", TypedAmount{62345, 0}, false},
        {"500.000,- pesetas", TypedAmount{5, 5}, false}}},
      {"2.500 ptes., Ptes. 300, 400 PTES, 5 pesetes",
       {{"2.500 ptes.", TypedAmount{25, 2}, false},
        {"Ptes. 300", TypedAmount{3, 2}, false},
        {"400 PTES", TypedAmount{4, 2}, false},
        {"5 pesetes", TypedAmount{5, 0}, false}}},
      {"Pts.1.000 Pts.2.000 y 3.000Pts",
       {{"Pts.1.000", TypedAmount{1, 3}, false},
        {"Pts.2.000", TypedAmount{2, 3}, false},
        {"3.000Pts", TypedAmount{3, 3}, false}}},
      {"1.250.000\npesetas", {{"1.250.000\npesetas", TypedAmount{125, 4}, false}}},
      {"3.000.000 de\r\npesetas", {{"3.000.000 de\r\npesetas", TypedAmount{3, 6}, false}}},
      {"En 1998 mil pesetas", {{"mil pesetas", TypedAmount{1, 3}, false}}},
      {"1.200 millones de pesetas", {{"1.200 millones de pesetas", TypedAmount{12, 8}, false}}},
      // Amounts in words, in any case and across a line end.
      {"DIECISIETE MILLONES QUINIENTAS MIL PESETAS",
       {{"DIECISIETE MILLONES QUINIENTAS MIL PESETAS", TypedAmount{175, 5}, false}}},
      {"un millón doscientas mil\npesetas",
       {{"un millón doscientas mil\npesetas", TypedAmount{12, 5}, false}}},
      {"medio millón de pesetas", {{"medio millón de pesetas", TypedAmount{5, 5}, false}}},
      {"dos millones y medio de pesetas",
       {{"dos millones y medio de pesetas", TypedAmount{25, 5}, false}}},
      {"cinc-centes mil pessetes", {{"cinc-centes mil pessetes", TypedAmount{5, 5}, false}}},
      {"vint-i-una pessetes", {{"vint-i-una pessetes", TypedAmount{21, 0}, false}}},
      {"dúas mil unha pesetas", {{"dúas mil unha pesetas", TypedAmount{2001, 0}, false}}},
      {"hogeita hamabost mila pezeta",
       {{"hogeita hamabost mila pezeta", TypedAmount{35, 3}, false}}},
      // Too many digits to read: found, but with no value.
      {"12345678901234567891 pesetas", {{"12345678901234567891 pesetas", std::nullopt, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The whole list is compared, so an extra, missing or reordered amount fails as well as a
    // wrong value.
    EXPECT_EQ(AmountsIn(c.text), c.amounts);
  }
}

TEST(AmountFinderTest, OtherCurrenciesAndFormsHaveTheirOwnMarkers) {
  const Currency& mark = *FindCurrency("DEM");
  // The stop after "5 DM" is left out before a new number, and "1.000,50" loses its last zero to
  // become 10005 × 10^-1.
  EXPECT_EQ(AmountsIn("100 DM und 5 DM. 1.000,50 Mark", mark),
            (std::vector<Found>{{"100 DM", TypedAmount{1, 2}, false},
                                {"5 DM", TypedAmount{5, 0}, false},
                                {"1.000,50 Mark", TypedAmount{10005, -1}, false}}));
  // A finder knows the markers of its own currency only: the pesetas beside the marks are passed
  // over, and alone they give nothing.
  EXPECT_EQ(AmountsIn("100 DM y 2.000 pesetas", mark).size(), 1u);
  EXPECT_EQ(AmountsIn("1.000 pesetas", mark), std::vector<Found>{});
  // The form of the numbers is independent of the currency: with "." as the decimal sign, "1.5
  // million pesetas" is read as {15, 5}, and the Spanish form refuses the same digits below.
  const NumberForm english{.decimal = ".", .thousands = {","}};
  EXPECT_EQ(AmountsIn("1,500.25 pesetas and 1.5 million pesetas", kPeseta, english),
            (std::vector<Found>{{"1,500.25 pesetas", TypedAmount{150025, -2}, false},
                                {"1.5 million pesetas", TypedAmount{15, 5}, false}}));
  // In the Spanish form "1.5" is no number.
  EXPECT_EQ(AmountsIn("1.5 millones de pesetas"), std::vector<Found>{});
}

TEST(AmountTextTest, RoundsByTheLegalRuleAndGroups) {
  const CurrencyConversion to_euro(kPeseta, kEuro, std::nullopt);
  const CurrencyConversion to_peseta(kEuro, kPeseta, std::nullopt);
  const NumberForm spanish = SpanishNumberForm();
  // 1,000,000 / 166.386 = 6010.121…, rounded to cents and grouped with the Spanish separators.
  EXPECT_EQ(AmountText(*to_euro.Convert({1, 6}), kEuro, spanish, false), "6.010,12");
  // The last argument asks for a minus sign, but zero is written without one.
  EXPECT_EQ(AmountText(*to_euro.Convert({0, 0}), kEuro, spanish, true), "0,00");
  EXPECT_EQ(AmountText(*to_euro.Convert({5, 3}), kEuro, spanish, true), "-30,05");
  // Into pesetas the rate multiplies: 1,000,000 × 166.386 = 166,386,000, written with no decimals.
  EXPECT_EQ(AmountText(*to_peseta.Convert({1, 6}), kPeseta, spanish, false), "166.386.000");
  // Convert's result is dereferenced, so this test needs the conversion of 10^30 pesetas to
  // succeed; it is AmountText that gives no text for so large an amount.
  EXPECT_EQ(AmountText(*to_euro.Convert({1, 30}), kEuro, spanish, false), std::nullopt);
  // The thousands separator is a string and may take several bytes: the no-break space is two in
  // UTF-8.
  EXPECT_EQ(AmountText(*to_euro.Convert({1, 6}), kEuro, NumberForm{.decimal = ".", .thousands = {"\u00a0"}}, false),
            "6\u00a0010.12");
}

}  // namespace
}  // namespace monvirta
