// One copy of the program per user and display.
//
// The first copy listens on a local socket in the user's private runtime directory; a later
// copy connects, asks it to show its window, and ends once it has answered. A socket left
// behind by a copy that crashed answers nothing, and is replaced. The socket is a plain
// Unix one watched by the event loop: Qt's network module would be loaded, with the
// libraries it brings, before the window shows.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <chrono>
#include <list>
#include <optional>
#include <string>

#include "ui/common/command_line.h"

namespace monvirta::qt {

// How long a later copy waits for the first one before it starts on its own.
inline constexpr std::chrono::milliseconds kRunningCopyTimeout{2000};

// The socket's file name for a display, with anything but letters, digits, '.', '-' and
// '_' written as '_', so that no display name can reach outside the directory.
// InstanceSocketName(":0")         → "monvirta-_0"
// InstanceSocketName("wayland-0")  → "monvirta-wayland-0"
// InstanceSocketName("../x")       → "monvirta-.._x"
QString InstanceSocketName(const QString& display);

// The directory for the socket: $XDG_RUNTIME_DIR, or Qt's runtime location when that is
// unset or not a usable private directory. Empty when neither is a directory that belongs
// to this user alone (then there is no guard).
QString PrivateRuntimeDirectory();

// True when `directory` is a real directory (not a link) owned by this user and open to
// nobody else, so that no other user can have planted anything in it.
bool IsPrivateDirectory(const QString& directory);

// The socket's full path for the application's display; empty when there is no private
// directory.
QString InstanceSocketPath();

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `socket_path` empty: every copy starts on its own.
  explicit SingleInstance(QString socket_path);
  // Stops listening and removes the socket.
  ~SingleInstance() override;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Asks the copy listening on the socket to show its window, with the request's amount.
  // True when it answered within `timeout`: this copy is not needed. Otherwise this copy
  // listens from now on.
  bool ShowRunningCopy(std::chrono::milliseconds timeout = kRunningCopyTimeout,
                       const ShowRequest& request = {});

  bool Listening() const { return listener_ >= 0; }

 signals:
  // A later copy asked this one to show its window.
  void ShowRequested();
  // The later copy's request also gave an amount; sent just after ShowRequested.
  void AmountRequested(const monvirta::GivenAmount& amount);

 private:
  // A later copy's connection, until its request line has come.
  struct Caller {
    int fd;
    QSocketNotifier* notifier;  // a child of this object
    std::string line;
  };

  void Listen();
  void AcceptCallers();
  void ReadFrom(Caller& caller);

  QString socket_path_;
  int listener_ = -1;
  std::optional<QSocketNotifier> listener_notifier_;
  std::list<Caller> callers_;
};

}  // namespace monvirta::qt
