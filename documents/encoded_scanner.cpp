/*
 * Decodes a document's bytes to UTF-8, runs them through an inner scanner and encodes the result
 * back. Feed holds the first bytes until Start can settle the encoding, build the decoder, encoder
 * and inner scanner, and send the held bytes through. From then on each piece goes straight down
 * that chain, and Pass empties it into `out`.
 */
#include "documents/encoded_scanner.h"

#include <utility>

namespace monvirta {

EncodedScanner::EncodedScanner(std::optional<Encoding> forced, ScannerForEncoding scanner_for)
    : forced_(forced), scanner_for_(std::move(scanner_for)) {}

void EncodedScanner::Feed(std::string_view bytes, std::string& out) {
  if (!inner_) {
    head_ += bytes;
    if (head_.size() >= kEncodingSample) Start(false, out);
    return;
  }
  decoder_->Decode(bytes, decoded_);
  inner_->Feed(decoded_, converted_text_);
  decoded_.clear();
  Pass(out);
}

void EncodedScanner::Finish(std::string& out) {
  if (!inner_) Start(true, out);
  const std::string odd_byte = decoder_->Finish(decoded_);
  inner_->Feed(decoded_, converted_text_);
  decoded_.clear();
  inner_->Finish(converted_text_);
  Pass(out);
  encoder_->Finish(out);
  // Written raw, past the encoder, so it has to come after what the encoder still held.
  out += odd_byte;
}

void EncodedScanner::Start(bool ended, std::string& out) {
  const DetectedEncoding detected = forced_ ? DetectedEncoding{*forced_, MarkLength(*forced_, head_)}
                                            : DetectEncoding(head_, ended);
  encoding_ = detected.encoding;
  decoder_.emplace(detected.encoding);
  encoder_.emplace(detected.encoding);
  out.append(head_, 0, detected.mark);
  decoder_->Decode(std::string_view(head_).substr(detected.mark), decoded_);
  head_ = {};
  inner_ = scanner_for_(detected.encoding, decoded_);
  inner_->Feed(decoded_, converted_text_);
  decoded_.clear();
  Pass(out);
}

void EncodedScanner::Pass(std::string& out) {
  encoder_->Encode(converted_text_, out);
  converted_text_.clear();
  for (const ScanProblem& problem : inner_->TakeProblems()) problems_.push_back(problem);
  // Assigned, not added: the inner count already runs from the document's start.
  converted_ = inner_->converted();
}

}  // namespace monvirta
