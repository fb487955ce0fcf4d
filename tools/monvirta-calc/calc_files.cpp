#include "tools/monvirta-calc/calc_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace monvirta {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view action, int error_number) {
  throw FileError(std::string(action) + ' ' + std::string(name) + ": " +
                  std::strerror(error_number));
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

size_t DescriptorInput::Read(char* buffer, size_t size) {
  while (true) {
    const auto count = ReadDescriptor(descriptor_, buffer, std::min(size, kLargestCall));
    if (count >= 0) return static_cast<size_t>(count);
    if (errno != EINTR) Fail(name_, "reading", errno);
  }
}

void DescriptorOutput::Write(std::string_view bytes) {
  written_ = true;
  while (!bytes.empty()) {
    const auto count =
        WriteDescriptor(descriptor_, bytes.data(), std::min(bytes.size(), kLargestCall));
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail(name_, "writing", errno);
    }
    bytes.remove_prefix(static_cast<size_t>(count));
  }
}

void DescriptorOutput::Close() {
  if (CloseDescriptor(descriptor_) == 0) return;
  if (errno == EBADF && !written_) return;
  Fail(name_, "closing", errno);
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
    error = "opening " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<NamedInput>(new NamedInput(descriptor, path));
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
