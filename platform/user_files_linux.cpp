#include "platform/user_files_linux.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace monvirta {
namespace {

// Closes a descriptor on every path.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting the result: a delayed write error can show up only here.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

[[noreturn]] void ThrowErrno(const std::string& what) {
  throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, std::string_view contents, const std::string& what) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(what);
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

std::filesystem::path UserConfigHome() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return xdg;
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') {
    return std::filesystem::path(home) / ".config";
  }
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) {
    return std::filesystem::path(user->pw_dir) / ".config";
  }
  return "/tmp";
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(contents).str();
}

void ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path directory = file.parent_path();
  std::filesystem::create_directories(directory);  // throws filesystem_error, a system_error

  // A hidden name beside the file, so that the rename never crosses file systems.
  std::string temporary = directory.string();
  temporary.append("/.").append(file.filename().string()).append(".XXXXXX");
  FileDescriptor out(::mkstemp(temporary.data()));
  if (out.get() < 0) ThrowErrno(file.string());
  try {
    WriteAll(out.get(), contents, file.string());
    if (::fsync(out.get()) != 0 || out.Close() != 0) ThrowErrno(file.string());
    if (::rename(temporary.c_str(), file.c_str()) != 0) ThrowErrno(file.string());
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Make the rename itself durable; the new file is complete either way.
  FileDescriptor parent(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (parent.get() >= 0) ::fsync(parent.get());
}

}  // namespace monvirta
