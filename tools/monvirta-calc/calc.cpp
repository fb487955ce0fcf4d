#include "tools/monvirta-calc/calc.h"

#include <istream>
#include <ostream>
#include <string>

#include "core/separators.h"
#include "platform/locale_separators.h"
#include "tools/monvirta-calc/calc_options.h"
#include "tools/monvirta-calc/calc_window.h"

namespace monvirta {
namespace {

// Collects output and hands it to the stream in large blocks: per-line writes to a
// stream cost more than the conversion itself.
class BlockWriter {
 public:
  explicit BlockWriter(std::ostream& out) : out_(out) { block_.reserve(kBlockSize + 256); }
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  ~BlockWriter() { Flush(); }

  void Append(std::string_view text) { block_ += text; }
  void EndLine() {
    block_ += '\n';
    if (block_.size() >= kBlockSize) Flush();
  }
  void Flush() {
    if (block_.empty()) return;
    out_.write(block_.data(), static_cast<std::streamsize>(block_.size()));
    out_.flush();
    block_.clear();
  }

 private:
  static constexpr size_t kBlockSize = 64 * 1024;
  std::ostream& out_;
  std::string block_;
};

class Converter {
 public:
  Converter(const CalcOptions& options, BlockWriter& writer, std::ostream& err)
      : options_(options), writer_(writer), err_(err) {}

  // Prints what the other field shows; false when the amount did not convert.
  bool Convert(std::string_view amount, std::string_view where, size_t number) {
    window_.PasteIntoFreshWindow(options_.to_pesetas, amount);
    const CalcField& driven = options_.to_pesetas ? window_.pta() : window_.euro();
    writer_.Append(driven.text());
    if (options_.hints) {
      writer_.Append("\t");
      writer_.Append(window_.euro().hint());
      writer_.Append("\t");
      writer_.Append(window_.pta().hint());
    }
    writer_.EndLine();
    // Every converted amount shows some text; a failure empties the driven field.
    if (!driven.text().empty()) return true;
    // Keeps stdout and stderr in order when both go to the same place.
    writer_.Flush();
    err_ << "monvirta-calc: " << where << ' ' << number << ": the amount does not convert\n";
    return false;
  }

 private:
  const CalcOptions& options_;
  BlockWriter& writer_;
  std::ostream& err_;
  CalcWindow window_;
};

int ConvertArguments(Converter& converter, const CalcOptions& options) {
  int status = 0;
  for (const CalcOptions::Amount& amount : options.amounts) {
    if (!converter.Convert(amount.text, "argument", amount.position)) status = 1;
  }
  return status;
}

int ConvertLines(Converter& converter, BlockWriter& writer, std::istream& in) {
  int status = 0;
  std::string line;
  for (size_t number = 1;; ++number) {
    // Answers each batch before waiting for more, so that an interactive user or a
    // coprocess sees its results.
    if (in.rdbuf()->in_avail() <= 0) writer.Flush();
    if (!std::getline(in, line)) break;
    if (line.ends_with('\r')) line.pop_back();
    if (!converter.Convert(line, "line", number)) status = 1;
  }
  return status;
}

}  // namespace

int RunCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
  const auto parsed = ParseCalcOptions(args);
  if (std::holds_alternative<HelpRequested>(parsed)) {
    out << kCalcUsage;
    return 0;
  }
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    err << "monvirta-calc: " << error->message << "\n\n" << kCalcUsage;
    return 2;
  }
  const CalcOptions& options = std::get<CalcOptions>(parsed);

  const Separators locale = ReadLocaleSeparators();
  SetCurrentSeparators(
      {options.decimal.value_or(locale.decimal), options.thousands.value_or(locale.thousands)});

  BlockWriter writer(out);
  Converter converter(options, writer, err);
  return options.amounts.empty() ? ConvertLines(converter, writer, in)
                                 : ConvertArguments(converter, options);
}

}  // namespace monvirta
