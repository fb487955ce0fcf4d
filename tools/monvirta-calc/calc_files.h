// The standard files as monvirta-calc uses them: read and written in whole blocks, with
// every failure thrown as a FileError that names the file and the system's reason.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "core/error.h"

namespace monvirta {

class FileError : public Error {
 public:
  using Error::Error;
};

class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to `size` bytes, waiting only while none is available; 0 at the end.
  virtual size_t Read(char* buffer, size_t size) = 0;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Writes all of `bytes`, in one system write where the system allows it.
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
  // The file, or nullptr with `error` naming it and the system's reason. No exception, as
  // the WebAssembly build has none.
  static std::unique_ptr<NamedInput> Open(const std::string& path, std::string& error);
  ~NamedInput() override;
  NamedInput(const NamedInput&) = delete;
  NamedInput& operator=(const NamedInput&) = delete;
  size_t Read(char* buffer, size_t size) override { return input_.Read(buffer, size); }

 private:
  NamedInput(int descriptor, const std::string& path)
      : descriptor_(descriptor), input_(descriptor, path) {}
  static int OpenDescriptor(const std::string& path);

  int descriptor_;
  DescriptorInput input_;
};

// Documents are written back byte for byte: on Windows standard input and output leave
// text mode, which turns "\r\n" into "\n" and back and ends a read at ^Z. Nothing
// elsewhere.
void MakeStandardFilesBinary();

// Whether two descriptors lead to the same file: the same device and file number, or on
// Windows the same console or the same volume and file index.
bool SameFile(int a, int b);

}  // namespace monvirta
