// monvirta-calc --text and --csv: the documents named on the command line, or standard
// input, converted one after the other to standard output.
#pragma once

#include "tools/monvirta-calc/calc_files.h"
#include "tools/monvirta-calc/calc_options.h"

namespace monvirta {

// Returns the exit status: kCalcSomeFailed when an amount or a cell did not convert,
// kCalcFileError when a file could not be opened (the others are still converted) or a
// named file's read failed (the run stops there, its failure named). A standard file's
// failure stops the run too and is left in the file for RunCalc to name.
int ConvertDocuments(const CalcOptions& options, const CalcFiles& files);

}  // namespace monvirta
