// The standard files as monvirta-calc uses them: read and written in whole blocks. A file
// keeps its first failure, named with the file and the system's reason, as a value rather
// than a thrown exception, so that the WebAssembly build, which has none, reports it alike:
//   "writing standard output: No space left on device"
// After a failure a file reads as ended and takes no more writes; the run stops at its next
// look at the failures.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace monvirta {

class StandardFile {
 public:
  const std::optional<std::string>& failure() const { return failure_; }

 protected:
  ~StandardFile() = default;
  // Only the first failure counts.
  void Fail(std::string message) {
    if (!failure_) failure_ = std::move(message);
  }

 private:
  std::optional<std::string> failure_;
};

class InputFile : public StandardFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes, waiting only while none is available; 0 at the end and after
  // a failure.
  virtual size_t Read(char* buffer, size_t size) = 0;
};

class OutputFile : public StandardFile {
 public:
  virtual ~OutputFile() = default;
  // Writes all of `bytes`, in one system write where the system allows it; nothing after a
  // failure.
  virtual void Write(std::string_view bytes) = 0;
  // Called once at the end: whatever was written must then have reached the file.
  virtual void Close() = 0;
};

// What RunCalc reads from and writes to.
struct CalcFiles {
  InputFile& in;
  OutputFile& out;
  OutputFile& err;
  // Standard output and error are one file (as with 2>&1 or a terminal): messages then
  // go out in order with the output lines.
  bool out_and_err_same_file;
};

// The failure of the first of the three files that failed, or nullptr.
const std::string* FirstFailure(const CalcFiles& files);

// A file descriptor of the process (a C runtime one on Windows), named in messages by
// `name`, such as "standard output".
class DescriptorInput final : public InputFile {
 public:
  DescriptorInput(int descriptor, std::string_view name) : descriptor_(descriptor), name_(name) {}
  size_t Read(char* buffer, size_t size) override;

 private:
  int descriptor_;
  std::string name_;
};

class DescriptorOutput final : public OutputFile {
 public:
  DescriptorOutput(int descriptor, std::string_view name) : descriptor_(descriptor), name_(name) {}
  void Write(std::string_view bytes) override;
  // Closes the descriptor. A descriptor that was never open counts as closed only when
  // nothing was written to it.
  void Close() override;

 private:
  int descriptor_;
  std::string name_;
  bool written_ = false;
};

// A file opened by its name for reading, closed when destroyed.
class NamedInput final : public InputFile {
 public:
  // The file, or nullptr with `error` naming it and the system's reason.
  static std::unique_ptr<NamedInput> Open(const std::string& path, std::string& error);
  ~NamedInput() override;
  NamedInput(const NamedInput&) = delete;
  NamedInput& operator=(const NamedInput&) = delete;
  // Takes on the descriptor's failure, so that the file's own failure() names it.
  size_t Read(char* buffer, size_t size) override;

 private:
  NamedInput(int descriptor, const std::string& path)
      : descriptor_(descriptor), input_(descriptor, path) {}

  int descriptor_;
  DescriptorInput input_;
};

// Whether this build opens files by their names: monvirta-calc for Node is given the
// standard files alone.
bool OpensNamedFiles();

// Documents are written back byte for byte: on Windows standard input and output leave
// text mode, which turns "\r\n" into "\n" and back and ends a read at ^Z. Nothing
// elsewhere.
void MakeStandardFilesBinary();

// Whether two descriptors lead to the same file: the same device and file number, or on
// Windows the same console or the same volume and file index.
bool SameFile(int a, int b);

}  // namespace monvirta
