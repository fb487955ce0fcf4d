#include "documents/text_scanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace monvirta {
namespace {

// Bytes kept before the first one not yet written, as the context an amount's start needs.
constexpr size_t kContext = 2 * kLongestLookBehind;

// ASCII letters and figures, a look-up each.
constexpr std::array<bool, 256> kWordOrDigit = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  return table;
}();

bool IsWordOrDigitByte(unsigned char c) {
  return kWordOrDigit[c];
}

}  // namespace

TextScanner::TextScanner(const CurrencyConversion& conversion, NumberForm form, bool replace)
    : conversion_(conversion), finder_(conversion.from(), std::move(form)), replace_(replace) {}

void TextScanner::Feed(std::string_view bytes, std::string& out) {
  if (written_ > kContext) {
    const size_t dropped = written_ - kContext;
    buffer_.erase(0, dropped);
    written_ -= dropped;
    scanned_ -= dropped;
  }
  buffer_ += bytes;
  Convert(false, out);
}

void TextScanner::Finish(std::string& out) {
  Convert(true, out);
}

void TextScanner::Pass(size_t to, std::string& out) {
  const char* from = buffer_.data() + written_;
  line_ += std::count(from, static_cast<const char*>(buffer_.data() + to), '\n');
  out.append(from, to - written_);
  written_ = to;
}

void TextScanner::Convert(bool ended, std::string& out) {
  const std::string_view text = buffer_;
  const size_t limit = ended                          ? text.size()
                       : text.size() > kLongestAmount ? text.size() - kLongestAmount
                                                      : 0;
  size_t at = scanned_;
  std::string converted;
  while (at < limit) {
    // No amount starts inside a word or a run of figures: their bytes are passed over on
    // one look-up each, as most bytes are that cannot start an amount.
    if (at > 0 && IsWordOrDigitByte(static_cast<unsigned char>(text[at - 1])) &&
        IsWordOrDigitByte(static_cast<unsigned char>(text[at]))) {
      while (at < limit && IsWordOrDigitByte(static_cast<unsigned char>(text[at]))) ++at;
      continue;
    }
    if (!finder_.MayStart(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::optional<FoundAmount> found = finder_.At(text, at, true);
    if (found && found->begin < written_) found->begin = found->number;
    if (!found || found->begin < written_) {
      ++at;
      continue;
    }
    std::optional<ExactAmount> exact;
    if (found->value) exact = conversion_.Convert(*found->value);
    std::optional<std::string> shown;
    if (exact) shown = AmountText(*exact, conversion_.to(), finder_.form(), found->negative);
    if (!shown) {
      Pass(found->begin, out);
      problems_.push_back({ScanProblem::Kind::kNotConverted, line_});
      Pass(found->end, out);
    } else if (replace_) {
      ++converted_;
      Pass(found->begin, out);
      // An amount across a line end keeps it, before its replacement: the lines stay as many.
      for (const char c : text.substr(found->begin, found->end - found->begin)) {
        if (c == '\r' || c == '\n') out += c;
        if (c == '\n') ++line_;
      }
      out += *shown;
      out += ' ';
      out += conversion_.to().symbol;
      written_ = found->end;
    } else {
      ++converted_;
      Pass(found->end, out);
      out += " (";
      out += *shown;
      out += ' ';
      out += conversion_.to().symbol;
      out += ')';
    }
    at = found->end;
  }
  scanned_ = std::max(at, written_);
  if (ended) {
    Pass(text.size(), out);
  } else if (scanned_ > written_ + kLongestLookBehind) {
    // A later amount's sign or marker may lie this far before its number.
    Pass(scanned_ - kLongestLookBehind, out);
  }
}

}  // namespace monvirta
