// Which column of a CSV export holds the amounts, where nobody named it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/currency_conversion.h"

namespace monvirta {

// The column holding amounts is looked for in this much of a CSV file, cut at a line end.
inline constexpr size_t kColumnSample = 64 * 1024;
// Nor are more columns than this tried.
inline constexpr size_t kMostColumnsTried = 64;

// The first column (from 1) of which more cells convert than not in the sample; nullopt
// where none has. Numbers are read in the Spanish form.
// "Concepto;Importe\nPan;1.000\nLeche;2.500\n" → 2
std::optional<size_t> AmountColumn(const CurrencyConversion& conversion, std::string_view bytes);

}  // namespace monvirta
