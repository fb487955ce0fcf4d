// The one-copy guard: two guards in this process, on a socket in a temporary private
// directory; the later one asks from another thread while this one runs the event loop.
#include "ui/qt/single_instance.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <future>

#include "event_limit.h"

namespace monvirta::qt {

// The tests share one directory and one socket path, and init() clears the path between them, so
// each test can bind it afresh.
class SingleInstanceTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir runtime_dir_;

  QString SocketPath() const { return runtime_dir_.filePath(QStringLiteral("monvirta-test")); }

  // A later copy's start, in its own thread; the event loop here answers it.
  static bool LaterCopyIsAnswered(const QString& socket_path) {
    // The guard is built inside the thread that uses it, and the path is captured by value, so the
    // thread shares no state with its caller.
    std::future<bool> answered = std::async(std::launch::async, [socket_path] {
      SingleInstance later(socket_path);
      // The answer is sure to come: only a hang may reach the limit.
      return later.ShowRunningCopy(std::chrono::milliseconds(kEventLimitMs));
    });
    // Blocking in get() here would stop the event loop that the first guard needs to answer, and
    // both sides would wait for each other. A wait of zero only polls, and events run between the
    // polls.
    while (answered.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return answered.get();
  }

  // A socket file as a crashed copy leaves it (bound, then closed), or, with `listening`,
  // one that takes connections and never reads them. Returns the descriptor to close.
  int PlantSocket(bool listening) const {
    // Plain system calls are used because a guard would tidy up after itself and could not leave
    // such a socket behind.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(SocketPath());
    // The address starts zeroed, so the path stays null-terminated as long as it is shorter than
    // sun_path.
    std::copy(path.begin(), path.end(), address.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
    if (listening) {
      ::listen(fd, 4);
      // The kernel completes connections to a listening socket by itself, up to the backlog, so a
      // caller connects without an accept() and then hears nothing.
      return fd;
    }
    ::close(fd);
    // Closing the descriptor leaves the file in place, and later connections to it are refused.
    // The -1 means there is nothing for the caller to close.
    return -1;
  }

 private slots:
  // Qt Test runs this before each test function. Access is narrowed to the owner because
  // IsPrivateDirectory() must accept the directory.
  void init() {
    QVERIFY(runtime_dir_.isValid());
    QFile::setPermissions(runtime_dir_.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::remove(SocketPath());
  }

  // Slashes and colons turn into underscores while dots and dashes stay, so "../x" becomes the
  // single file name "monvirta-.._x" and cannot climb out of the directory. An empty display
  // leaves the bare prefix.
  void TheSocketNameKeepsTheDisplayInsideTheDirectory() {
    const struct {
      const char* display;
      const char* name;
    } cases[] = {
        {":0", "monvirta-_0"},
        {":110.0", "monvirta-_110.0"},
        {"wayland-0", "monvirta-wayland-0"},
        {"../x", "monvirta-.._x"},
        {"/tmp/.X11-unix/X0", "monvirta-_tmp_.X11-unix_X0"},
        {"", "monvirta-"},
    };
    for (const auto& c : cases) {
      QCOMPARE(InstanceSocketName(QString::fromUtf8(c.display)), QString::fromUtf8(c.name));
    }
  }

  void OnlyAPrivateDirectoryOfThisUserIsUsed() {
    const QString dir = runtime_dir_.path();
    QVERIFY(IsPrivateDirectory(dir));
    QVERIFY(!IsPrivateDirectory(QString()));
    QVERIFY(!IsPrivateDirectory(QStringLiteral("relative/dir")));
    QVERIFY(!IsPrivateDirectory(dir + QStringLiteral("/missing")));
    // The link points to the directory accepted above, so only its being a link can make it fail.
    const QString link = dir + QStringLiteral("/link");
    QVERIFY(QFile::link(dir, link));
    QVERIFY2(!IsPrivateDirectory(link), "a link another user could have planted");
    const QString open = dir + QStringLiteral("/open");
    QVERIFY(QDir().mkdir(open));
    ::chmod(QFile::encodeName(open).constData(), 0755);
    // Mode 0755 lets others read and enter; 0730 below lets only the group write and enter. Either
    // is enough to be refused.
    QVERIFY(!IsPrivateDirectory(open));
    ::chmod(QFile::encodeName(open).constData(), 0730);
    QVERIFY(!IsPrivateDirectory(open));
    QVERIFY2(!IsPrivateDirectory(QStringLiteral("/")), "owned by root");
  }

  void TheRuntimeDirectoryIsTheEnvironmentsOrQtsPrivateOne() {
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir_.path()));
    QCOMPARE(PrivateRuntimeDirectory(), runtime_dir_.path());
    QCOMPARE(InstanceSocketPath(),
             runtime_dir_.path() + u'/' + InstanceSocketName(QGuiApplication::platformName()));
    qunsetenv("XDG_RUNTIME_DIR");
    const QString fallback = PrivateRuntimeDirectory();
    // The environment belongs to the whole process, so it is put back before the fallback is
    // checked: a failing QVERIFY returns from the function at once.
    if (saved.isEmpty()) {
      qunsetenv("XDG_RUNTIME_DIR");
    } else {
      qputenv("XDG_RUNTIME_DIR", saved);
    }
    QVERIFY(!fallback.isEmpty());
    QVERIFY(IsPrivateDirectory(fallback));
  }

  void TheFirstCopyListensAndShowsItselfForALaterOne() {
    SingleInstance first(SocketPath());
    QSignalSpy show_requests(&first, &SingleInstance::ShowRequested);
    // False means that no running copy answered; the guard then listens itself.
    QVERIFY(!first.ShowRunningCopy());
    QVERIFY(first.Listening());
    QVERIFY(LaterCopyIsAnswered(SocketPath()));
    // The later copy's answer does not tell whether the signal has been emitted yet, so the count
    // is awaited.
    QTRY_COMPARE_WITH_TIMEOUT(show_requests.count(), 1, kEventLimitMs);
    // A second request shows that the guard keeps listening after it has served one.
    QVERIFY(LaterCopyIsAnswered(SocketPath()));
    QTRY_COMPARE_WITH_TIMEOUT(show_requests.count(), 2, kEventLimitMs);
  }

  void WithoutAPrivateDirectoryEveryCopyStartsOnItsOwn() {
    // An empty path stands for having no private directory.
    SingleInstance guard{QString()};
    QVERIFY(!guard.ShowRunningCopy());
    QVERIFY(!guard.Listening());
  }

  void ASocketLeftByACrashedCopyIsReplaced() {
    PlantSocket(/*listening=*/false);
    // PlantSocket returns -1 here whether or not it could bind, so the file itself is the proof
    // that there is something to replace.
    QVERIFY(QFile::exists(SocketPath()));
    SingleInstance next(SocketPath());
    QSignalSpy show_requests(&next, &SingleInstance::ShowRequested);
    QVERIFY(!next.ShowRunningCopy());
    QVERIFY(next.Listening());
    QVERIFY(LaterCopyIsAnswered(SocketPath()));
    QTRY_COMPARE_WITH_TIMEOUT(show_requests.count(), 1, kEventLimitMs);
  }

  void ACopyThatDoesNotAnswerIsNotWaitedForPastTheTimeout() {
    // The descriptor stays open to the end of the test, so the silent socket is alive while the
    // new guard takes over its path.
    const int silent = PlantSocket(/*listening=*/true);
    QVERIFY(silent >= 0);
    SingleInstance next(SocketPath());
    QSignalSpy show_requests(&next, &SingleInstance::ShowRequested);
    // Here the wait runs to its end, so the timeout is short, unlike the limit for answers that do
    // come.
    QVERIFY2(!next.ShowRunningCopy(std::chrono::milliseconds(300)),
             "a copy that never answers counts as none");
    QVERIFY(next.Listening());
    // From now on the new copy is the one later copies reach.
    QVERIFY(LaterCopyIsAnswered(SocketPath()));
    QTRY_COMPARE_WITH_TIMEOUT(show_requests.count(), 1, kEventLimitMs);
    ::close(silent);
  }

  void ARequestInPiecesIsReadWholeAndAnOverlongOneIsTurnedDown() {
    SingleInstance first(SocketPath());
    QSignalSpy show_requests(&first, &SingleInstance::ShowRequested);
    QVERIFY(!first.ShowRunningCopy());
    const struct {
      QByteArray first_piece, second_piece;
      bool answered;
    } cases[] = {
        {"sh", "ow\n", true},
        {QByteArray(200, 'x'), "\n", false},
    };
    for (const auto& c : cases) {
      QLocalSocket caller;
      caller.connectToServer(SocketPath());
      QVERIFY(caller.waitForConnected(kEventLimitMs));
      caller.write(c.first_piece);
      QVERIFY(caller.waitForBytesWritten(kEventLimitMs));
      // The pause runs the event loop, so the guard can read the first piece by itself before the
      // second is sent.
      QTest::qWait(50);
      caller.write(c.second_piece);
      // The guard closes the connection in both cases; once it is closed, readAll() holds the
      // whole answer or nothing.
      QTRY_COMPARE_WITH_TIMEOUT(caller.state(), QLocalSocket::UnconnectedState, kEventLimitMs);
      QCOMPARE(caller.readAll(), c.answered ? QByteArray("shown\n") : QByteArray());
    }
    // The count covers both cases, so the overlong request added no signal.
    QCOMPARE(show_requests.count(), 1);
  }

  void TheSocketGoesWithTheCopy() {
    {
      SingleInstance first(SocketPath());
      QVERIFY(!first.ShowRunningCopy());
      QVERIFY(QFile::exists(SocketPath()));
    }
    // The inner block has ended, so the guard's destructor has already run.
    QVERIFY2(!QFile::exists(SocketPath()), "nothing is left behind");
  }

  void AnUnknownRequestShowsNothing() {
    SingleInstance first(SocketPath());
    QSignalSpy show_requests(&first, &SingleInstance::ShowRequested);
    QVERIFY(!first.ShowRunningCopy());
    QLocalSocket stranger;
    stranger.connectToServer(SocketPath());
    QVERIFY(stranger.waitForConnected(kEventLimitMs));
    stranger.write("quit\n");
    // Waiting for the close means the request has been dealt with before the count is read; a
    // count of zero taken earlier would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QLocalSocket::UnconnectedState, kEventLimitMs);
    QCOMPARE(show_requests.count(), 0);
  }
};

}  // namespace monvirta::qt

int main(int argc, char** argv) {
  // The application comes first because the event loop and platformName() need it, and it is
  // destroyed after the test object.
  QGuiApplication application(argc, argv);
  monvirta::qt::SingleInstanceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "single_instance_test.moc"
