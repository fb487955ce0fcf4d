// A document scanner for a document in any encoding of text_encoding.h: the bytes are
// decoded to UTF-8 for the scanner inside, which is chosen once the encoding is known, and
// its output is encoded back. A byte order mark is written back first, as it was, and the
// inner scanner never sees it.
//
// "\xFF\xFE" "5\0 \0p\0t\0a\0s\0" (UTF-16LE) → "\xFF\xFE" "5\0 \0p\0t\0a\0s\0 \0(\0…"
//
// It streams like the scanners: the first kEncodingSample bytes are held to decide the
// encoding, then every piece goes through as it comes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "documents/document_scanner.h"
#include "documents/text_encoding.h"

namespace monvirta {

// The scanner for a document in `encoding`, given the decoded start of the document (the
// sample the encoding was decided on) to choose by.
using ScannerForEncoding =
    std::function<std::unique_ptr<DocumentScanner>(Encoding encoding, std::string_view head)>;

class EncodedScanner final : public DocumentScanner {
 public:
  // Where `forced` is given, the document is read in that encoding whatever it holds.
  EncodedScanner(std::optional<Encoding> forced, ScannerForEncoding scanner_for);

  void Feed(std::string_view bytes, std::string& out) override;
  void Finish(std::string& out) override;

  // The encoding read, once it has been decided (at the latest on Finish).
  std::optional<Encoding> encoding() const { return encoding_; }

 private:
  void Start(bool ended, std::string& out);
  // The inner scanner's output so far, encoded, and its problems and count taken over.
  void Pass(std::string& out);

  std::optional<Encoding> forced_;
  ScannerForEncoding scanner_for_;
  std::string head_;
  std::optional<Encoding> encoding_;
  std::optional<TextDecoder> decoder_;
  std::optional<TextEncoder> encoder_;
  std::unique_ptr<DocumentScanner> inner_;
  std::string decoded_;
  std::string converted_text_;
};

}  // namespace monvirta
