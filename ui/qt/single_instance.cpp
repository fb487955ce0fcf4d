#include "ui/qt/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <thread>

namespace monvirta::qt {
namespace {

constexpr std::string_view kShownAnswer = "shown\n";
// A request line's longest, newline included, with room to spare.
constexpr size_t kLongestLine = 127;

// The socket's address; nullopt for a path too long for one.
std::optional<sockaddr_un> AddressOf(const QString& socket_path) {
  const QByteArray path = QFile::encodeName(socket_path);
  sockaddr_un address{};
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), path.size());
  return address;
}

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Waits until `fd` has `events` or the deadline passes; false at the deadline.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd watched{fd, events, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// Asks the copy at `address` to show its window: true when it answered that it did.
bool AskRunningCopy(const sockaddr_un& address, std::string_view request,
                    std::chrono::steady_clock::time_point deadline) {
  const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (socket.get() < 0) return false;
  // A listener whose queue is full refuses for now; it may take the call a moment later.
  while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno != EAGAIN && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  while (!request.empty()) {
    if (!WaitFor(socket.get(), POLLOUT, deadline)) return false;
    const ssize_t sent = ::send(socket.get(), request.data(), request.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (sent > 0) request.remove_prefix(static_cast<size_t>(sent));
  }
  std::string answer;
  while (answer.find('\n') == std::string::npos && answer.size() < kShownAnswer.size()) {
    if (!WaitFor(socket.get(), POLLIN, deadline)) return false;
    char bytes[64];
    const ssize_t got = ::recv(socket.get(), bytes, sizeof bytes, 0);
    if (got == 0) break;
    if (got < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (got > 0) answer.append(bytes, static_cast<size_t>(got));
  }
  return answer == kShownAnswer;
}

// The display this program draws on, as the platform names it.
QString DisplayName() {
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("xcb")) return qEnvironmentVariable("DISPLAY");
  if (platform == QLatin1String("wayland")) {
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    return display.isEmpty() ? QStringLiteral("wayland-0") : display;
  }
  return platform;
}

}  // namespace

QString InstanceSocketName(const QString& display) {
  QString name = QStringLiteral("monvirta-");
  for (const QChar c : display) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                       (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'_';
    name += plain ? c : u'_';
  }
  return name;
}

bool IsPrivateDirectory(const QString& directory) {
  if (directory.isEmpty() || !QDir::isAbsolutePath(directory)) return false;
  struct stat status {};
  if (::lstat(QFile::encodeName(directory).constData(), &status) != 0) return false;
  return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
         (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

QString PrivateRuntimeDirectory() {
  const QString from_environment = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (IsPrivateDirectory(from_environment)) return from_environment;
  // Qt makes its own (a private directory under the temporary one) when the variable is
  // unset, and checks that it belongs to this user.
  const QString from_qt = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return IsPrivateDirectory(from_qt) ? from_qt : QString();
}

QString InstanceSocketPath() {
  const QString directory = PrivateRuntimeDirectory();
  if (directory.isEmpty()) return QString();
  return directory + u'/' + InstanceSocketName(DisplayName());
}

SingleInstance::SingleInstance(QString socket_path) : socket_path_(std::move(socket_path)) {}

SingleInstance::~SingleInstance() {
  for (const Caller& caller : callers_) ::close(caller.fd);
  if (listener_ < 0) return;
  listener_notifier_.reset();
  ::close(listener_);
  ::unlink(QFile::encodeName(socket_path_).constData());
}

bool SingleInstance::ShowRunningCopy(std::chrono::milliseconds timeout,
                                     const ShowRequest& request) {
  if (socket_path_.isEmpty()) return false;
  const std::optional<sockaddr_un> address = AddressOf(socket_path_);
  if (!address) return false;
  if (AskRunningCopy(*address, ShowRequestLine(request),
                     std::chrono::steady_clock::now() + timeout)) {
    return true;
  }
  // Nobody there, a socket left by a crashed copy, or a copy that does not answer.
  Listen();
  return false;
}

void SingleInstance::Listen() {
  const std::optional<sockaddr_un> address = AddressOf(socket_path_);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return;
  ::unlink(address->sun_path);
  // The directory is this user's alone; the socket is too, as a second fence.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    return;
  }
  listener_ = fd;
  listener_notifier_.emplace(fd, QSocketNotifier::Read);
  connect(&*listener_notifier_, &QSocketNotifier::activated, this, [this] { AcceptCallers(); });
}

void SingleInstance::AcceptCallers() {
  for (;;) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) return;
    Caller& caller =
        callers_.emplace_back(Caller{fd, new QSocketNotifier(fd, QSocketNotifier::Read, this), {}});
    connect(caller.notifier, &QSocketNotifier::activated, this,
            [this, &caller] { ReadFrom(caller); });
  }
}

void SingleInstance::ReadFrom(Caller& caller) {
  bool ended = false;
  for (;;) {
    char bytes[kLongestLine];
    const ssize_t got = ::recv(caller.fd, bytes, sizeof bytes, 0);
    if (got > 0) {
      caller.line.append(bytes, static_cast<size_t>(got));
      if (caller.line.size() > kLongestLine) break;
      continue;
    }
    ended = got == 0 || (errno != EAGAIN && errno != EINTR);
    break;
  }
  const size_t newline = caller.line.find('\n');
  // Still within its line and connected: the rest is to come.
  if (newline == std::string::npos && caller.line.size() <= kLongestLine && !ended) return;
  const std::optional<ShowRequest> request =
      newline == std::string::npos || newline >= kLongestLine
          ? std::nullopt
          : ReadShowRequest(std::string_view(caller.line).substr(0, newline + 1));
  if (request) ::send(caller.fd, kShownAnswer.data(), kShownAnswer.size(), MSG_NOSIGNAL);
  // The notifier is in the middle of reporting: it goes once it has.
  caller.notifier->setEnabled(false);
  caller.notifier->deleteLater();
  ::close(caller.fd);
  callers_.remove_if([&caller](const Caller& each) { return &each == &caller; });
  if (!request) return;
  emit ShowRequested();
  if (request->amount) emit AmountRequested(*request->amount);
}

}  // namespace monvirta::qt
