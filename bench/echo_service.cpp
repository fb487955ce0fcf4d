// The smallest D-Bus service built as monvirta-search is (Qt Core and Qt DBus, started by
// the session bus): one method that returns its argument. The yardstick for the desktop
// search's round trip and its start by D-Bus activation (search_latency.sh). Like the
// search service it ends after 10 seconds without a call.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdio>

namespace {

class EchoObject : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.trevalk.Monvirta.Bench.Echo")

 public:
  EchoObject() {
    idle_timer_.setSingleShot(true);
    idle_timer_.setInterval(10000);
    connect(&idle_timer_, &QTimer::timeout, &QCoreApplication::quit);
    idle_timer_.start();
  }

 public slots:
  QString Echo(const QString& text) {
    idle_timer_.start();
    return text;
  }

 private:
  QTimer idle_timer_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  EchoObject echo;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QStringLiteral("/io/github/trevalk/Monvirta/Bench/Echo"), &echo,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("io.github.trevalk.Monvirta.Bench.Echo"))) {
    std::fprintf(stderr, "echo_service: cannot serve on the session bus\n");
    return 1;
  }
  return application.exec();
}

#include "echo_service.moc"
