// The desktop search's service on the session bus: GNOME Shell's search provider
// (org.gnome.Shell.SearchProvider2) and KRunner's D-Bus runner (org.kde.krunner1), both
// answering from ui/common/search_answer.h. Activating an answer copies its result to the
// clipboard, through a holder process of its own (ui/qt/clipboard_holder.h); the second
// action opens the converter window with its amount.
//
// The service is started by D-Bus activation and ends once it has had no call for its
// idle time. It needs Qt Core and Qt DBus only, so that the first answer does not wait for
// a display connection.
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <string_view>

namespace monvirta::qt {

// The bus name and the two objects, as the desktops' registration files name them.
inline constexpr char kSearchBusName[] = "io.github.trevalk.Monvirta.SearchProvider";
inline constexpr char kSearchProviderPath[] = "/io/github/trevalk/Monvirta/SearchProvider";
inline constexpr char kRunnerPath[] = "/io/github/trevalk/Monvirta/Runner";

// What both desktops' calls share: the clipboard, the window and the idle time.
class SearchService : public QObject {
  Q_OBJECT

 public:
  // `window_program` is the converter window's executable, `holder_program` the one started
  // with ClipboardHolderArguments to copy.
  SearchService(std::chrono::milliseconds idle_time, QString window_program,
                QString holder_program);

  // A call arrived: the idle time starts again.
  void Called();
  // The answer's result on the clipboard; false for an id that names no answer.
  bool Copy(std::string_view id);
  // The converter window, with the answer's amount where `id` names one.
  void OpenWindow(std::string_view id);

 private:
  QTimer idle_timer_;
  QString window_program_;
  QString holder_program_;
};

// org.gnome.Shell.SearchProvider2.
class GnomeSearchProvider : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

 public:
  explicit GnomeSearchProvider(SearchService& service) : service_(service) {}

 public slots:
  QStringList GetInitialResultSet(const QStringList& terms);
  // The answers depend on the query alone: the previous ones are not needed.
  QStringList GetSubsearchResultSet(const QStringList& previous_results, const QStringList& terms);
  QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
  void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
  void LaunchSearch(const QStringList& terms, uint timestamp);

 private:
  SearchService& service_;
};

// KRunner's match: a(sssida{sv}).
struct RunnerMatch {
  QString id;
  QString text;
  QString icon;
  int type;
  double relevance;
  QVariantMap properties;
};
// KRunner's action: a(sss).
struct RunnerAction {
  QString id;
  QString text;
  QString icon;
};

// org.kde.krunner1.
class KRunnerRunner : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

 public:
  explicit KRunnerRunner(SearchService& service) : service_(service) {}

 public slots:
  QList<RunnerAction> Actions();
  QList<RunnerMatch> Match(const QString& query);
  void Run(const QString& match_id, const QString& action_id);
  // KRunner calls it when its window closes; there is nothing to let go of.
  void Teardown();

 private:
  SearchService& service_;
};

// The types above, made known to Qt's D-Bus marshalling; once, before the objects are
// registered.
void RegisterSearchTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

}  // namespace monvirta::qt

Q_DECLARE_METATYPE(monvirta::qt::RunnerMatch)
Q_DECLARE_METATYPE(monvirta::qt::RunnerAction)
