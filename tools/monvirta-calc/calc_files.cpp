#include "tools/monvirta-calc/calc_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "language/catalogue.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace monvirta {
namespace {

// `action` names the file with %s, then the system's reason follows it: the C library's,
// in its own language.
std::string Failure(Text action, std::string_view name, int error_number) {
  return Formatted(action, {name}) + ": " + std::strerror(error_number);
}

#ifdef _WIN32
// The C runtime's calls take and return int counts.
constexpr size_t kLargestCall = INT_MAX;
int ReadDescriptor(int descriptor, char* buffer, size_t size) {
  return _read(descriptor, buffer, static_cast<unsigned>(size));
}
int WriteDescriptor(int descriptor, const char* bytes, size_t size) {
  return _write(descriptor, bytes, static_cast<unsigned>(size));
}
int CloseDescriptor(int descriptor) {
  return _close(descriptor);
}
#else
constexpr size_t kLargestCall = SSIZE_MAX;
ssize_t ReadDescriptor(int descriptor, char* buffer, size_t size) {
  return read(descriptor, buffer, size);
}
ssize_t WriteDescriptor(int descriptor, const char* bytes, size_t size) {
  return write(descriptor, bytes, size);
}
int CloseDescriptor(int descriptor) {
  return close(descriptor);
}
#endif

}  // namespace

const std::string* FirstFailure(const CalcFiles& files) {
  for (const StandardFile* file :
       {static_cast<const StandardFile*>(&files.in), static_cast<const StandardFile*>(&files.out),
        static_cast<const StandardFile*>(&files.err)}) {
    if (file->failure()) return &*file->failure();
  }
  return nullptr;
}

size_t DescriptorInput::Read(char* buffer, size_t size) {
  while (!failure()) {
    const auto count = ReadDescriptor(descriptor_, buffer, std::min(size, kLargestCall));
    if (count >= 0) return static_cast<size_t>(count);
    // TRANSLATORS: %s is the file: "standard input" as translated, or a file's name; the
    // system's reason follows, after a colon.
    if (errno != EINTR) Fail(Failure(Text("reading %s"), name_, errno));
  }
  return 0;
}

void DescriptorOutput::Write(std::string_view bytes) {
  written_ = true;
  while (!bytes.empty() && !failure()) {
    const auto count =
        WriteDescriptor(descriptor_, bytes.data(), std::min(bytes.size(), kLargestCall));
    if (count >= 0) {
      bytes.remove_prefix(static_cast<size_t>(count));
    } else if (errno != EINTR) {
      Fail(Failure(Text("writing %s"), name_, errno));
    }
  }
}

void DescriptorOutput::Close() {
  if (CloseDescriptor(descriptor_) == 0) return;
  if (errno == EBADF && !written_) return;
  Fail(Failure(Text("closing %s"), name_, errno));
}

#ifdef _WIN32
void MakeStandardFilesBinary() {
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
}
#else
void MakeStandardFilesBinary() {}
#endif

#ifdef _WIN32
int NamedInput::OpenDescriptor(const std::string& path) {
  return _open(path.c_str(), _O_RDONLY | _O_BINARY);
}
#elif defined(__wasi__)
// Node gives the module its standard files alone: named files cannot be opened.
int NamedInput::OpenDescriptor(const std::string&) {
  errno = ENOTSUP;
  return -1;
}
#else
int NamedInput::OpenDescriptor(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_CLOEXEC);
}
#endif

std::unique_ptr<NamedInput> NamedInput::Open(const std::string& path, std::string& error) {
  const int descriptor = OpenDescriptor(path);
  if (descriptor < 0) {
    error = Failure(Text("opening %s"), path, errno);
    return nullptr;
  }
  return std::unique_ptr<NamedInput>(new NamedInput(descriptor, path));
}

size_t NamedInput::Read(char* buffer, size_t size) {
  const size_t count = input_.Read(buffer, size);
  if (input_.failure()) Fail(*input_.failure());
  return count;
}

NamedInput::~NamedInput() {
  CloseDescriptor(descriptor_);
}

#ifdef _WIN32
bool SameFile(int a, int b) {
  const auto handle_a = reinterpret_cast<HANDLE>(_get_osfhandle(a));
  const auto handle_b = reinterpret_cast<HANDLE>(_get_osfhandle(b));
  if (handle_a == INVALID_HANDLE_VALUE || handle_b == INVALID_HANDLE_VALUE) return false;
  // A process has one console; console handles carry no file identity.
  DWORD mode;
  if (GetConsoleMode(handle_a, &mode) && GetConsoleMode(handle_b, &mode)) return true;
  BY_HANDLE_FILE_INFORMATION info_a, info_b;
  if (!GetFileInformationByHandle(handle_a, &info_a) ||
      !GetFileInformationByHandle(handle_b, &info_b)) {
    return false;
  }
  return info_a.dwVolumeSerialNumber == info_b.dwVolumeSerialNumber &&
         info_a.nFileIndexHigh == info_b.nFileIndexHigh &&
         info_a.nFileIndexLow == info_b.nFileIndexLow;
}
#else
bool SameFile(int a, int b) {
  struct stat stat_a, stat_b;
  if (fstat(a, &stat_a) != 0 || fstat(b, &stat_b) != 0) return false;
  return stat_a.st_dev == stat_b.st_dev && stat_a.st_ino == stat_b.st_ino;
}
#endif

}  // namespace monvirta
