/*
 * Moves bytes through the descriptors:: calls and turns a failed call into a message that the file
 * keeps. Reading and writing loop until a call succeeds or a failure is kept, so an interrupted
 * call (EINTR) is simply repeated. A named file reads through an inner DescriptorInput and copies
 * its failure outward. Since a failed read also returns 0, callers must look at failure() to tell
 * it from the end.
 */
#include "tools/monvirta-calc/calc_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "language/catalogue.h"
#include "tools/monvirta-calc/calc_descriptors.h"

namespace monvirta {
namespace {

// `action` names the file with %s, then the system's reason follows it: the C library's,
// in its own language.
std::string Failure(Text action, std::string_view name, int error_number) {
  return Formatted(action, {name}) + ": " + std::strerror(error_number);
}

}  // namespace

const std::string* FirstFailure(const CalcFiles& files) {
  for (const StandardFile* file :
       {static_cast<const StandardFile*>(&files.in), static_cast<const StandardFile*>(&files.out),
        static_cast<const StandardFile*>(&files.err)}) {
    // Points into the file itself, so it is valid only while that file lives.
    if (file->failure()) return &*file->failure();
  }
  return nullptr;
}

size_t DescriptorInput::Read(char* buffer, size_t size) {
  while (!failure()) {
    const auto count =
        descriptors::Read(descriptor_, buffer, std::min(size, descriptors::kLargestCall));
    if (count >= 0) return static_cast<size_t>(count);
    // TRANSLATORS: %s is the file: "standard input" as translated, or a file's name; the
    // system's reason follows, after a colon.
    if (errno != EINTR) Fail(Failure(Text("reading %s"), name_, errno));
  }
  return 0;
}

void DescriptorOutput::Write(std::string_view bytes) {
  // Set even when the write then fails, so that Close reports EBADF.
  written_ = true;
  while (!bytes.empty() && !failure()) {
    const auto count = descriptors::Write(descriptor_, bytes.data(),
                                          std::min(bytes.size(), descriptors::kLargestCall));
    if (count >= 0) {
      // A write may be partial: if 4 of 10 bytes go out, the next turn sends the other 6.
      bytes.remove_prefix(static_cast<size_t>(count));
    } else if (errno != EINTR) {
      Fail(Failure(Text("writing %s"), name_, errno));
    }
  }
}

void DescriptorOutput::Close() {
  if (descriptors::Close(descriptor_) == 0) return;
  if (errno == EBADF && !written_) return;
  Fail(Failure(Text("closing %s"), name_, errno));
}

std::unique_ptr<NamedInput> NamedInput::Open(const std::string& path, std::string& error) {
  const int descriptor = descriptors::OpenForReading(path);
  if (descriptor < 0) {
    error = Failure(Text("opening %s"), path, errno);
    return nullptr;
  }
  // The constructor is private, out of std::make_unique's reach.
  return std::unique_ptr<NamedInput>(new NamedInput(descriptor, path));
}

size_t NamedInput::Read(char* buffer, size_t size) {
  const size_t count = input_.Read(buffer, size);
  if (input_.failure()) Fail(*input_.failure());
  return count;
}

NamedInput::~NamedInput() {
  // input_ never closes the descriptor, so this is its one close.
  descriptors::Close(descriptor_);
}

}  // namespace monvirta
