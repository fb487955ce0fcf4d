// The shape every document scanner shares: bytes go in in pieces of any size, the converted
// bytes come out, and what could not be converted is reported by place.
//
// scanner.Feed("Pagó 1.000 ", out); scanner.Feed("ptas.\n", out); scanner.Finish(out);
// out == "Pagó 1.000 ptas. (6,01 €)\n", converted() == 1
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace monvirta {

// Something found in a document and written back as it was.
struct ScanProblem {
  enum class Kind {
    kNotConverted,  // an amount, or a filled cell of the column, that does not convert
    kNoCell,        // a CSV record that ends before the column
    kNoColumn,      // no CSV header names a column: the file is written back unchanged
    kUnclosedQuote,  // a CSV quote opens and is never closed: the rest is written as it was
  } kind;
  uint64_t place;  // the text's line or the CSV's row, from 1 (the header is row 1)
  friend bool operator==(const ScanProblem&, const ScanProblem&) = default;
};

class DocumentScanner {
 public:
  virtual ~DocumentScanner() = default;

  // Appends to `out` the converted bytes of everything fed so far that nothing can still
  // change; holds back a bounded amount.
  virtual void Feed(std::string_view bytes, std::string& out) = 0;
  // The document has ended: appends what was held back.
  virtual void Finish(std::string& out) = 0;

  // The problems found since the last call, in the document's order.
  std::vector<ScanProblem> TakeProblems() { return std::exchange(problems_, {}); }
  // The amounts converted so far (a CSV header's cell is none).
  uint64_t converted() const { return converted_; }

 protected:
  std::vector<ScanProblem> problems_;
  uint64_t converted_ = 0;
};

}  // namespace monvirta
