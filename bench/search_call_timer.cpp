// Times calls to the desktop search's service and to the echo service (echo_service.cpp) on
// the session bus, as GNOME Shell and KRunner make them (search_latency.sh runs it).
//   search_call_timer running <rounds>   both services already started: each round calls
//       Echo, GetInitialResultSet + GetResultMetas and Match once for every query below,
//       interleaved; prints the median of each in milliseconds, then stops both.
//   search_call_timer first echo|gnome|krunner   the service not running: the time from the
//       first call to its answer (the bus starts the service meanwhile) and the CPU time the
//       service used until then (its /proc/<pid>/schedstat), in milliseconds; then stops the
//       service and waits until its name is gone.
// Exits 1 when a call fails or an answer is not the expected one, 2 on wrong use.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr char kSearchBus[] = "io.github.trevalk.Monvirta.SearchProvider";
constexpr char kProviderPath[] = "/io/github/trevalk/Monvirta/SearchProvider";
constexpr char kProvider[] = "org.gnome.Shell.SearchProvider2";
constexpr char kRunnerPath[] = "/io/github/trevalk/Monvirta/Runner";
constexpr char kRunner[] = "org.kde.krunner1";
constexpr char kEchoBus[] = "io.github.trevalk.Monvirta.Bench.Echo";
constexpr char kEchoPath[] = "/io/github/trevalk/Monvirta/Bench/Echo";
constexpr int kCallTimeoutMs = 60000;

// Queries with one answer, two, and none.
struct Query {
  const char* text;
  int answers;
};
constexpr Query kQueries[] = {{"1000 pta", 1},         {"6.01 eur", 1},
                              {"100 DM a pesetas", 2}, {"2 milions de pessetes", 1},
                              {"hola", 0}};

[[noreturn]] void Fail(const QString& why) {
  std::fprintf(stderr, "search_call_timer: %s\n", qPrintable(why));
  std::exit(1);
}

QDBusMessage Call(const char* bus, const char* path, const char* interface, const char* method,
                  const QList<QVariant>& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(bus),
                                                     QString::fromLatin1(path),
                                                     QString::fromLatin1(interface),
                                                     QString::fromLatin1(method));
  call.setArguments(arguments);
  QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    Fail(QStringLiteral("%1: %2").arg(QString::fromLatin1(method), reply.errorMessage()));
  }
  return reply;
}

void Echo(const Query& query) {
  const QString text = QString::fromUtf8(query.text);
  const QDBusMessage reply = Call(kEchoBus, kEchoPath, kEchoBus, "Echo", {text});
  if (reply.arguments().value(0).toString() != text) Fail(QStringLiteral("Echo answered wrong"));
}

// GNOME Shell's two calls for a query: the ids, then what to show for them.
void AskGnome(const Query& query) {
  const QStringList terms = QString::fromUtf8(query.text).split(u' ');
  const QDBusMessage ids_reply =
      Call(kSearchBus, kProviderPath, kProvider, "GetInitialResultSet", {terms});
  const QStringList ids = ids_reply.arguments().value(0).toStringList();
  if (ids.size() != query.answers) {
    Fail(QStringLiteral("GetInitialResultSet(%1): %2 ids").arg(terms.join(u' ')).arg(ids.size()));
  }
  if (ids.isEmpty()) return;  // GNOME Shell asks for no metas then.
  const QDBusMessage metas_reply = Call(kSearchBus, kProviderPath, kProvider, "GetResultMetas", {ids});
  const QDBusArgument metas = metas_reply.arguments().value(0).value<QDBusArgument>();
  int count = 0;
  metas.beginArray();
  while (!metas.atEnd()) {
    QVariantMap meta;
    metas >> meta;
    if (meta.value(QStringLiteral("name")).toString().isEmpty()) Fail(QStringLiteral("a meta without a name"));
    ++count;
  }
  metas.endArray();
  if (count != query.answers) Fail(QStringLiteral("GetResultMetas: %1 metas").arg(count));
}

// KRunner's one call; its matches are counted, not unpacked.
void AskKRunner(const Query& query) {
  const QDBusMessage reply =
      Call(kSearchBus, kRunnerPath, kRunner, "Match", {QString::fromUtf8(query.text)});
  const QDBusArgument matches = reply.arguments().value(0).value<QDBusArgument>();
  int count = 0;
  matches.beginArray();
  while (!matches.atEnd()) {
    matches.beginStructure();
    QString id, text, icon;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
    matches >> id >> text >> icon >> type >> relevance >> properties;
    matches.endStructure();
    ++count;
  }
  matches.endArray();
  if (count != query.answers) Fail(QStringLiteral("Match(%1): %2 matches").arg(query.text).arg(count));
}

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool NameHasOwner(const char* bus) {
  const QDBusMessage reply = Call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  {QString::fromLatin1(bus)});
  return reply.arguments().value(0).toBool();
}

uint ServicePid(const char* bus) {
  const QDBusMessage reply = Call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                  {QString::fromLatin1(bus)});
  const uint pid = reply.arguments().value(0).toUInt();
  if (pid == 0) Fail(QStringLiteral("the service has no pid"));
  return pid;
}

// The CPU time a process has used so far, in milliseconds: the first field of its
// schedstat, in nanoseconds.
double CpuMilliseconds(uint pid) {
  QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
  if (!schedstat.open(QIODevice::ReadOnly)) Fail(QStringLiteral("cannot read %1").arg(schedstat.fileName()));
  return schedstat.readLine().split(' ').value(0).toDouble() / 1e6;
}

// The bus started the service for this program's call: this program ends it.
void StopService(const char* bus) {
  const uint pid = ServicePid(bus);
  if (kill(static_cast<pid_t>(pid), SIGTERM) != 0) Fail(QStringLiteral("cannot stop the service"));
  for (int wait = 0; NameHasOwner(bus); ++wait) {
    if (wait == 6000) Fail(QStringLiteral("the service did not end"));
    QThread::msleep(5);
  }
}

int Running(int rounds) {
  std::vector<double> echo, gnome, krunner;
  // The first calls start both services; they are not counted.
  for (const Query& query : kQueries) {
    Echo(query);
    AskGnome(query);
    AskKRunner(query);
  }
  for (int round = 0; round < rounds; ++round) {
    for (const Query& query : kQueries) {
      echo.push_back(MillisecondsOf([&] { Echo(query); }));
      gnome.push_back(MillisecondsOf([&] { AskGnome(query); }));
      krunner.push_back(MillisecondsOf([&] { AskKRunner(query); }));
    }
  }
  std::printf("%.3f %.3f %.3f\n", Median(echo), Median(gnome), Median(krunner));
  StopService(kEchoBus);
  StopService(kSearchBus);
  return 0;
}

int First(const QString& which) {
  const char* bus = which == QLatin1String("echo") ? kEchoBus : kSearchBus;
  if (NameHasOwner(bus)) Fail(QStringLiteral("the service runs already"));
  const Query& query = kQueries[0];
  double milliseconds = 0;
  if (which == QLatin1String("echo")) {
    milliseconds = MillisecondsOf([&] { Echo(query); });
  } else if (which == QLatin1String("gnome")) {
    milliseconds = MillisecondsOf([&] { AskGnome(query); });
  } else if (which == QLatin1String("krunner")) {
    milliseconds = MillisecondsOf([&] { AskKRunner(query); });
  } else {
    return 2;
  }
  std::printf("%.3f %.3f\n", milliseconds, CpuMilliseconds(ServicePid(bus)));
  StopService(bus);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (!QDBusConnection::sessionBus().isConnected()) Fail(QStringLiteral("no session bus"));
  if (arguments.size() == 3 && arguments[1] == QLatin1String("running")) {
    const int rounds = arguments[2].toInt();
    if (rounds > 0) return Running(rounds);
  } else if (arguments.size() == 3 && arguments[1] == QLatin1String("first")) {
    const int status = First(arguments[2]);
    if (status != 2) return status;
  }
  std::fprintf(stderr, "usage: search_call_timer running <rounds> | first echo|gnome|krunner\n");
  return 2;
}
