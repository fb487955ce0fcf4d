// monvirta-calc --text and --csv: the documents named on the command line, or standard
// input, converted one after the other to standard output.
#pragma once

#include "tools/monvirta-calc/calc_files.h"
#include "tools/monvirta-calc/calc_options.h"

namespace monvirta {

// Returns the exit status: kCalcSomeFailed when an amount or a cell did not convert,
// kCalcFileError when a file could not be opened (the others are still converted). A
// read or write failure throws a FileError.
int ConvertDocuments(const CalcOptions& options, const CalcFiles& files);

}  // namespace monvirta
