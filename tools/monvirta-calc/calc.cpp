#include "tools/monvirta-calc/calc.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "core/engine.h"
#include "core/separators.h"
#include "platform/locale_separators.h"
#include "tools/monvirta-calc/calc_currencies.h"
#include "tools/monvirta-calc/calc_documents.h"
#include "tools/monvirta-calc/calc_options.h"
#include "version.h"

namespace monvirta {
namespace {

// Reads and output writes go in blocks of this size: per-line system calls would cost
// more than the conversions themselves.
constexpr size_t kBlockSize = 64 * 1024;
// A write of at most this many bytes to a pipe is never interleaved with another
// writer's, so that a message is never torn apart.
#ifdef PIPE_BUF
constexpr size_t kWholeWriteSize = PIPE_BUF;
#else
constexpr size_t kWholeWriteSize = 512;
#endif

// Standard output and error, each collected and written in blocks. Messages stay in
// order with the output lines only where both are one file: they then join its block.
class Output {
 public:
  explicit Output(const CalcFiles& files) : files_(files) {
    out_.reserve(kBlockSize + 1024);
    err_.reserve(kWholeWriteSize);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void Append(std::string_view text) { out_ += text; }
  void EndLine() {
    out_ += '\n';
    if (out_.size() >= kBlockSize) FlushOutput();
  }
  // One whole line for standard error.
  void Message(std::string_view line) {
    if (files_.out_and_err_same_file) {
      out_ += line;
      if (out_.size() >= kBlockSize) FlushOutput();
      return;
    }
    if (err_.size() + line.size() > kWholeWriteSize) FlushErrors();
    err_ += line;
  }
  void Flush() {
    FlushOutput();
    FlushErrors();
  }
  // A standard file failed: the run goes no further.
  bool Failed() const { return FirstFailure(files_) != nullptr; }
  void FlushErrors() {
    if (err_.empty()) return;
    // Emptied even when the write fails, so that nothing is written twice.
    files_.err.Write(err_);
    err_.clear();
  }

 private:
  void FlushOutput() {
    if (out_.empty()) return;
    files_.out.Write(out_);
    out_.clear();
  }

  const CalcFiles& files_;
  std::string out_;
  std::string err_;
};

class Converter {
 public:
  Converter(const CalcOptions& options, Output& output)
      : options_(options),
        output_(output),
        hints_(options.hints ? ConversionEngine::Hints::kShown : ConversionEngine::Hints::kNone) {
    if (const auto& currencies = options.currencies) {
      currencies_.emplace(*currencies->from, *currencies->to, currencies->triangulation,
                          options.hints);
    }
  }

  // Prints what the other field shows; false when the amount did not convert.
  // `where` names the amount's place: "line %s" or "argument %s", %s being `number`.
  bool Convert(std::string_view amount, Text where, size_t number) {
    bool converted;
    if (currencies_) {
      converted = currencies_->Convert(amount);
      Print(currencies_->text(), currencies_->from_hint(), currencies_->to_hint());
    } else {
      const EditResult shown = PasteIntoFreshWindow(amount);
      const std::string_view driven = shown.other_text ? *shown.other_text : std::string_view();
      Print(driven, shown.euro_hint ? *shown.euro_hint : std::string_view(),
            shown.peseta_hint ? *shown.peseta_hint : std::string_view());
      // Every converted amount shows some text; a failure leaves the driven field empty.
      converted = !driven.empty();
    }
    // Once a standard file has failed, nothing more is said about the amount.
    if (converted || output_.Failed()) return true;
    message_.assign("monvirta-calc: ");
    message_ += Formatted(where, {std::to_string(number)});
    message_ += '\n';
    output_.Message(message_);
    return false;
  }

 private:
  // What the converter window shows once opened afresh, with the driving field entered and
  // `amount` pasted into it. Pasting nothing into the empty field is no edit.
  EditResult PasteIntoFreshWindow(std::string_view amount) const {
    const Field driving = options_.to_pesetas ? Field::Euro : Field::Peseta;
    ConversionEngine engine(hints_);
    engine.Entered(driving);
    if (amount.empty()) return {};
    return engine.Edited(driving, amount, "");
  }

  void Print(std::string_view result, std::string_view first_hint, std::string_view second_hint) {
    output_.Append(result);
    if (options_.hints) {
      output_.Append("\t");
      output_.Append(first_hint);
      output_.Append("\t");
      output_.Append(second_hint);
    }
    output_.EndLine();
  }

  const CalcOptions& options_;
  Output& output_;
  const ConversionEngine::Hints hints_;
  std::optional<CurrencyCalc> currencies_;
  std::string message_;
};

int ConvertArguments(Converter& converter, Output& output, const CalcOptions& options) {
  int status = kCalcAllConverted;
  for (const CalcOptions::Amount& amount : options.amounts) {
    if (!converter.Convert(amount.text, Text("argument %s: the amount does not convert"),
                           amount.position)) {
      status = kCalcSomeFailed;
    }
    if (output.Failed()) break;
  }
  return status;
}

// Reads the input in blocks and converts each whole line in them.
int ConvertLines(Converter& converter, Output& output, InputFile& in) {
  int status = kCalcAllConverted;
  size_t number = 0;
  const auto convert = [&](const char* line, size_t length) {
    if (length > 0 && line[length - 1] == '\r') --length;
    if (!converter.Convert({line, length}, Text("line %s: the amount does not convert"),
                           ++number)) {
      status = kCalcSomeFailed;
    }
  };
  std::string buffer(kBlockSize, '\0');
  size_t begin = 0;  // the unconverted bytes: [begin, end)
  size_t end = 0;
  size_t scanned = 0;  // no line end in [begin, scanned), so that a long line is read once
  while (true) {
    while (const void* found = std::memchr(buffer.data() + scanned, '\n', end - scanned)) {
      const size_t line_end = static_cast<const char*>(found) - buffer.data();
      convert(buffer.data() + begin, line_end - begin);
      if (output.Failed()) return status;
      begin = scanned = line_end + 1;
    }
    scanned = end;
    // Answers each batch before waiting for more, so that an interactive user or a
    // coprocess sees its results.
    output.Flush();
    if (output.Failed()) return status;
    // The start of a line goes to the front; a line longer than the buffer widens it.
    buffer.erase(0, begin);
    end -= begin;
    scanned -= begin;
    begin = 0;
    buffer.resize(std::max(kBlockSize, 2 * end));
    const size_t count = in.Read(buffer.data() + end, buffer.size() - end);
    if (count == 0) break;
    end += count;
  }
  // The last line had no line end; after a failed read it may be only part of a line.
  if (end > 0 && !output.Failed()) convert(buffer.data(), end);
  return status;
}

int Run(std::span<const std::string_view> args, const CalcFiles& files, Output& output) {
  const auto parsed = ParseCalcOptions(args, ReadLocaleSeparators());
  if (std::holds_alternative<HelpRequested>(parsed)) {
    output.Append(kCalcUsage);
    return kCalcAllConverted;
  }
  if (std::holds_alternative<ListRequested>(parsed)) {
    output.Append(CurrencyList());
    return kCalcAllConverted;
  }
  if (std::holds_alternative<VersionRequested>(parsed)) {
    output.Append(std::string("monvirta-calc ") + kFileVersion + "\n");
    return kCalcAllConverted;
  }
  if (const UsageError* error = std::get_if<UsageError>(&parsed)) {
    files.err.Write("monvirta-calc: " + error->message + "\n" +
                    std::string(Text("Try 'monvirta-calc --help'.")) + "\n");
    return kCalcUsageError;
  }
  const CalcOptions& options = std::get<CalcOptions>(parsed);
  if (options.documents) return ConvertDocuments(options, files);
  SetCurrentSeparators(options.separators);
  Converter converter(options, output);
  return options.amounts.empty() ? ConvertLines(converter, output, files.in)
                                 : ConvertArguments(converter, output, options);
}

}  // namespace

int RunCalc(std::span<const std::string_view> args, CalcFiles files) {
  Output output(files);
  const int status = Run(args, files, output);
  if (!output.Failed()) output.Flush();
  if (!output.Failed()) files.out.Close();
  const std::string* failure = FirstFailure(files);
  if (!failure) return status;
  // The messages of failed lines come first, as far as they can still be written; where
  // standard error is gone too, the exit status still tells.
  output.FlushErrors();
  files.err.Write("monvirta-calc: " + *failure + "\n");
  return kCalcFileError;
}

}  // namespace monvirta
