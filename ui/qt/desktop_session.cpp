#include "ui/qt/desktop_session.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace monvirta::qt {
namespace {

constexpr int kStoringSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

// Whether ChoosePlatformForSession set the variable, so that only its own setting goes.
bool platform_chosen = false;

// Written by the handler alone; read nowhere else.
volatile sig_atomic_t signal_pipe_write_end = -1;

void NoteSignal(int signal_number) {
  const int saved_errno = errno;
  const char byte = static_cast<char>(signal_number);
  // A full pipe already holds a signal waiting to be read: this one may be lost.
  [[maybe_unused]] const ssize_t written = write(signal_pipe_write_end, &byte, 1);
  errno = saved_errno;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

SessionEnvironment ReadSessionEnvironment() {
  return {.qt_qpa_platform = Variable(kPlatformVariable),
          .wayland_display = Variable("WAYLAND_DISPLAY"),
          .xdg_session_type = Variable("XDG_SESSION_TYPE"),
          .display = Variable("DISPLAY")};
}

std::optional<std::string_view> PlatformForSession(const SessionEnvironment& session) {
  if (!session.qt_qpa_platform.empty()) return std::nullopt;
  const bool wayland = !session.wayland_display.empty() || session.xdg_session_type == "wayland";
  if (!wayland) return std::nullopt;
  return session.display.empty() ? "wayland" : "xcb";
}

void ChoosePlatformForSession() {
  if (const auto platform = PlatformForSession(ReadSessionEnvironment())) {
    setenv(kPlatformVariable, std::string(*platform).c_str(), 1);
    platform_chosen = true;
  }
}

bool RunsAsWaylandClient() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

DesktopSession::DesktopSession(ConverterWindow& window) : window_(window) {
  if (platform_chosen) unsetenv(kPlatformVariable);
  if (RunsAsWaylandClient()) std::fputs(kWaylandLimits.data(), stderr);

  // At the end of the desktop session the close handler does not run; the position and
  // values are stored anyway, without any message.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
          [this](QSessionManager&) { window_.StoreAtSessionEnd(); });
  connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { window_.StoreAtSessionEnd(); });

  if (pipe2(signal_pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe2");
  }
  signal_pipe_write_end = signal_pipe_[1];
  signal_notifier_.emplace(signal_pipe_[0], QSocketNotifier::Read);
  connect(&*signal_notifier_, &QSocketNotifier::activated, this, [this] { SignalArrived(); });
  struct sigaction action = {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : kStoringSignals) sigaction(signal_number, &action, nullptr);
}

DesktopSession::~DesktopSession() {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kStoringSignals) sigaction(signal_number, &action, nullptr);
  signal_pipe_write_end = -1;
  signal_notifier_.reset();
  close(signal_pipe_[0]);
  close(signal_pipe_[1]);
}

void DesktopSession::SignalArrived() {
  char bytes[16];
  while (read(signal_pipe_[0], bytes, sizeof bytes) > 0) {
  }
  // The stop was asked for and nothing is lost: a clean end.
  window_.StoreAtSessionEnd();
  QCoreApplication::exit(0);
}

}  // namespace monvirta::qt
