// Which columns of a CSV export hold the amounts, where nobody named them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency_conversion.h"

namespace monvirta {

// The columns holding amounts are looked for in this much of a CSV file, cut at a line end.
inline constexpr size_t kColumnSample = 64 * 1024;
// Nor are more records than this read.
inline constexpr size_t kColumnSampleRecords = 200;

// The first record's fields where it is a header (one of its fields is filled but not an
// amount), empty where it is not; read from the start of the file, `head`.
// "Fecha;Importe\n1998-02-01;1.000\n" → {"Fecha", "Importe"}
std::vector<std::string> CsvHeader(const CurrencyConversion& conversion, std::string_view head);

// The columns (from 1) whose amounts are to be converted, read from the start of the file:
// first those whose header means money in Spanish, Catalan, Galician, Basque or English or
// names the currency ("Importe", "Preu", "Prezo", "Zenbatekoa", "Total (ptas)", any case and
// accents), where more of their cells convert than not; else the first column of which
// more cells convert than not, unless it holds years, small counts (all below 100) or codes
// (a number with zeros before it, or every one plain and of one length of 3 figures or
// more). A column already followed by its converted one ("Importe (EUR)"), or whose header
// names the currency converted to, is never chosen. Numbers are read in the Spanish form.
// "Año;Concepto;Pesetas\n1998;Pan;1.000\n" → {3}
std::vector<size_t> AmountColumns(const CurrencyConversion& conversion, std::string_view head);

}  // namespace monvirta
