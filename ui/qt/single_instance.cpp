#include "ui/qt/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QStandardPaths>

namespace monvirta::qt {
namespace {

constexpr char kShownAnswer[] = "shown\n";
// A request line's longest, newline included, with room to spare.
constexpr qint64 kLongestLine = 128;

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

SingleInstance::SingleInstance(QString socket_path) : socket_path_(std::move(socket_path)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* client = server_.nextPendingConnection()) {
      connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
      connect(client, &QLocalSocket::readyRead, this, [this, client] {
        if (!client->canReadLine()) return;
        const QByteArray line = client->readLine(kLongestLine);
        const std::optional<ShowRequest> request =
            ReadShowRequest(std::string_view(line.constData(), line.size()));
        if (request) client->write(kShownAnswer);
        client->disconnectFromServer();
        if (!request) return;
        emit ShowRequested();
        if (request->amount) emit AmountRequested(*request->amount);
      });
    }
  });
}

bool SingleInstance::ShowRunningCopy(std::chrono::milliseconds timeout,
                                     const ShowRequest& request) {
  if (socket_path_.isEmpty()) return false;
  const QDeadlineTimer deadline(timeout);
  QLocalSocket socket;
  socket.connectToServer(socket_path_);
  if (socket.waitForConnected(deadline.remainingTime())) {
    socket.write(QByteArray::fromStdString(ShowRequestLine(request)));
    while (!socket.canReadLine() && socket.waitForReadyRead(deadline.remainingTime())) {
    }
    if (socket.canReadLine() && socket.readLine(64) == kShownAnswer) return true;
  }
  // Nobody there, a socket left by a crashed copy, or a copy that does not answer.
  Listen();
  return false;
}

void SingleInstance::Listen() {
  QLocalServer::removeServer(socket_path_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  server_.listen(socket_path_);
}

}  // namespace monvirta::qt
