#include "tools/monvirta-calc/calc.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "core/currency.h"
#include "core/currency_conversion.h"
#include "core/engine.h"
#include "core/extended.h"
#include "core/number_text.h"
#include "core/separators.h"
#include "platform/locale_separators.h"
#include "tools/monvirta-calc/calc_amount.h"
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
  // The output not yet written, so that a line's texts are written straight into it.
  std::string& Pending() { return out_; }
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

// Where an amount stands, as its messages name it: "line %s" or "amount %s", %s being its
// number, then why it did not convert.
struct Place {
  Text not_a_number;   // the second %s is the text given, as ShownInMessage writes it
  Text not_converted;  // a number, but beyond what converts
};

// At most this many bytes of a refused text are named: a message stays one short line.
constexpr size_t kShownBytes = 40;

// The text given, as a message names it: control characters as \xNN, cut after
// kShownBytes at a character's start, with "…" where it was cut.
std::string ShownInMessage(std::string_view text) {
  size_t end = std::min(text.size(), kShownBytes);
  while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
    --end;
  }
  std::string shown;
  for (const char c : text.substr(0, end)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    } else {
      shown += c;
    }
  }
  if (end < text.size()) shown += "\u2026";
  return shown;
}

class Converter {
 public:
  Converter(const CalcOptions& options, Output& output)
      : options_(options),
        output_(output),
        hints_(options.hints ? ConversionEngine::Hints::kShown : ConversionEngine::Hints::kNone),
        driving_(options.to_pesetas ? Field::Euro : Field::Peseta),
        strict_(options.separators) {
    const Currency* target = options.to_pesetas ? &kPeseta : &kEuro;
    // Read back as amounts, the results are written in full however large; as the window
    // writes them, from 10^18 of the last place on in the general form with an exponent.
    const LargeAmounts large = options.as_pasted ? LargeAmounts::kGeneralForm
                                                 : LargeAmounts::kInFull;
    if (const auto& currencies = options.currencies) {
      currencies_.emplace(*currencies->from, *currencies->to, currencies->triangulation,
                          options.hints, large);
      target = currencies->to;
    }
    result_pattern_ = PatternOf(*target);
    result_pattern_.large = large;
    // A zero result carries its cents, as every other result of a currency with cents does;
    // the window's field shows "0", and --as-pasted keeps that.
    if (!options.as_pasted && target->decimals > 0) {
      std::string decimal;
      AppendUtf8(decimal, options.separators.decimal);
      zero_with_cents_ = "0" + decimal + std::string(static_cast<size_t>(target->decimals), '0');
    }
  }

  // Prints the result, or an empty line when the amount did not convert; false then, with
  // the amount named on standard error.
  bool Convert(std::string_view text, const Place& place, size_t number) {
    std::string_view amount = text;
    if (!options_.as_pasted) {
      const std::optional<std::string_view> read = strict_.Read(text);
      if (!read) {
        PrintHints({}, {});
        output_.EndLine();
        return Refused(
            Formatted(place.not_a_number, {std::to_string(number), ShownInMessage(text)}));
      }
      amount = *read;
    } else if (currencies_) {
      // Cleaned as a paste into a field; the window's engine cleans its own.
      amount = Cleaned(text);
    }
    bool converted;
    if (currencies_) {
      converted = AppendResult(amount);
      PrintHints(currencies_->from_hint(), currencies_->to_hint());
    } else if (options_.as_pasted || options_.hints) {
      converted = PrintFreshWindow(amount);
    } else {
      converted = AppendResult(amount);
    }
    output_.EndLine();
    return converted || Refused(Formatted(place.not_converted, {std::to_string(number)}));
  }

 private:
  // Prints what the converter window shows once opened afresh, with the driving field
  // entered and `amount` pasted into it: the other field's text and the hints. Pasting
  // nothing into the empty field is no edit. False when the amount does not convert.
  bool PrintFreshWindow(std::string_view amount) {
    ConversionEngine engine(hints_, result_pattern_.large);
    engine.Entered(driving_);
    const EditResult shown = amount.empty() ? EditResult() : engine.Edited(driving_, amount, "");
    const std::string_view driven = shown.other_text ? *shown.other_text : std::string_view();
    // A zero carries its cents unless --as-pasted, where it is "0" as in the field.
    output_.Append(driven == "0" && !zero_with_cents_.empty() ? zero_with_cents_ : driven);
    PrintHints(shown.euro_hint ? *shown.euro_hint : std::string_view(),
               shown.peseta_hint ? *shown.peseta_hint : std::string_view());
    // Every converted amount shows some text; a failure leaves the driven field empty.
    return !driven.empty();
  }

  // Writes the result of an amount straight into the output: the exact conversion's, or
  // the one a fresh window's other field shows once the amount is typed into the driving
  // field (what PrintFreshWindow prints, without the engine's work for the hints). False,
  // with nothing written, when it does not convert.
  bool AppendResult(std::string_view amount) {
    std::string& out = output_.Pending();
    const size_t start = out.size();
    if (currencies_) {
      if (!currencies_->Convert(amount, out)) return false;
    } else {
      const std::optional<Extended> typed = ParseAmount(amount);
      const std::optional<double> converted =
          typed ? WindowConversion(driving_, *typed) : std::nullopt;
      // The typed amount must fit its field's double too, as in the window.
      if (!converted || !RoundToDouble(*typed)) return false;
      AppendAmount(out, result_pattern_, *converted);
    }
    if (!zero_with_cents_.empty() && out.size() == start + 1 && out.back() == '0') {
      out.pop_back();
      out += zero_with_cents_;
    }
    return true;
  }

  // The text without the characters an amount field drops.
  std::string_view Cleaned(std::string_view pasted) {
    if (std::all_of(pasted.begin(), pasted.end(), IsAllowedCharacter)) return pasted;
    cleaned_.clear();
    std::copy_if(pasted.begin(), pasted.end(), std::back_inserter(cleaned_), IsAllowedCharacter);
    return cleaned_;
  }

  // Names the amount on standard error; always false. Once a standard file has failed,
  // nothing more is said about the amount.
  bool Refused(const std::string& why) {
    if (output_.Failed()) return true;
    message_.assign("monvirta-calc: ");
    message_ += why;
    message_ += '\n';
    output_.Message(message_);
    return false;
  }

  void PrintHints(std::string_view first_hint, std::string_view second_hint) {
    if (!options_.hints) return;
    output_.Append("\t");
    output_.Append(first_hint);
    output_.Append("\t");
    output_.Append(second_hint);
  }

  const CalcOptions& options_;
  Output& output_;
  const ConversionEngine::Hints hints_;
  const Field driving_;
  std::optional<CurrencyCalc> currencies_;
  StrictAmountReader strict_;
  NumberPattern result_pattern_;  // the target currency's, with the large amounts' form
  std::string zero_with_cents_;  // empty where zero is written "0"
  // Each kept across amounts, so that a long run of them allocates little.
  std::string cleaned_;
  std::string message_;
};

int ConvertArguments(Converter& converter, Output& output, const CalcOptions& options) {
  int status = kCalcAllConverted;
  for (const CalcOptions::Amount& amount : options.amounts) {
    // TRANSLATORS: %s is the amount's number among the amounts given, counted from 1; then
    // the text given, in quotes.
    static const Place kArgument = {Text("amount %s: not a number: \"%s\""),
                                    // TRANSLATORS: %s is the amount's number among the
                                    // amounts given, counted from 1.
                                    Text("amount %s: the amount does not convert")};
    if (!converter.Convert(amount.text, kArgument, amount.position)) {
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
    // TRANSLATORS: %s is the line's number, counted from 1; then the line, in quotes.
    static const Place kLine = {Text("line %s: not a number: \"%s\""),
                                Text("line %s: the amount does not convert")};
    if (!converter.Convert({line, length}, kLine, ++number)) {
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

// Names the broken rule and where to find the usage, as command-line tools do.
int RefuseUsage(const CalcFiles& files, std::string_view rule) {
  files.err.Write("monvirta-calc: " + std::string(rule) + "\n" +
                  std::string(Text("Try 'monvirta-calc --help'.")) + "\n");
  return kCalcUsageError;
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
    return RefuseUsage(files, error->message);
  }
  const CalcOptions& options = std::get<CalcOptions>(parsed);
  if (options.documents) {
    const auto named =
        std::find_if(options.amounts.begin(), options.amounts.end(),
                     [](const CalcOptions::Amount& file) { return file.text != "-"; });
    if (named != options.amounts.end() && !OpensNamedFiles()) {
      // TRANSLATORS: %s is the file named, as in "monvirta-calc --text < deed.txt".
      return RefuseUsage(files, Formatted(Text("this monvirta-calc runs under Node and reads "
                                               "standard input only: give the file there, as "
                                               "in \"monvirta-calc --text < %s\""),
                                          {named->text}));
    }
    return ConvertDocuments(options, files);
  }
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
