/*
 * Turns search calls from two desktops into answers and started programs. Both D-Bus objects
 * restart the shared idle timer first, then look the query or id up afresh, so no results are held
 * between calls: an id alone is enough to find its answer again. Activation goes through the
 * shared SearchService, which starts a detached program for the clipboard or the window. The
 * stream operators at the end set the wire form of KRunner's structs, which RegisterSearchTypes
 * makes known to Qt.
 */
#include "ui/qt/search_service.h"

#include <QCoreApplication>
#include <QDBusMetaType>
#include <QProcess>

#include "ui/common/search_answer.h"
#include "ui/qt/clipboard_holder.h"

namespace monvirta::qt {
namespace {

constexpr char kIcon[] = "monvirta";
constexpr char kOpenActionId[] = "open";
// KRunner's QueryMatch types: the first answer is what the query asked, the other one more.
constexpr int kExactMatch = 100;
constexpr int kPossibleMatch = 30;

// The size is passed because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// GNOME sends the query split into terms; joined by spaces they form one string like the one Match
// gets: {"10", "euros"} becomes "10 euros".
std::vector<SearchAnswer> AnswersForTerms(const QStringList& terms) {
  return AnswersFor(terms.join(u' ').toStdString());
}

}  // namespace

SearchService::SearchService(std::chrono::milliseconds idle_time, QString window_program,
                             QString holder_program)
    : window_program_(std::move(window_program)), holder_program_(std::move(holder_program)) {
  idle_timer_.setSingleShot(true);
  idle_timer_.setInterval(idle_time);
  connect(&idle_timer_, &QTimer::timeout, &QCoreApplication::quit);
  // Counting starts at construction, so a service that gets no call at all still ends.
  idle_timer_.start();
}

void SearchService::Called() {
  idle_timer_.start();
}

bool SearchService::Copy(std::string_view id) {
  const std::optional<SearchAnswer> answer = AnswerFor(id);
  if (!answer) return false;
  // Detached, so the holder lives on when this service quits at its idle time.
  QProcess::startDetached(holder_program_, ClipboardHolderArguments(FromUtf8(answer->result)));
  return true;
}

void SearchService::OpenWindow(std::string_view id) {
  QStringList arguments;
  // An id without an amount leaves the arguments empty, and the window program starts plain.
  if (const std::optional<WindowAmount> amount = WindowAmountFor(id)) {
    arguments << (amount->field == Field::Euro ? QStringLiteral("--euros")
                                               : QStringLiteral("--pesetas"))
              << FromUtf8(amount->amount);
  }
  QProcess::startDetached(window_program_, arguments);
}

QStringList GnomeSearchProvider::GetInitialResultSet(const QStringList& terms) {
  service_.Called();
  QStringList ids;
  for (const SearchAnswer& answer : AnswersForTerms(terms)) ids << FromUtf8(answer.id);
  return ids;
}

QStringList GnomeSearchProvider::GetSubsearchResultSet(const QStringList&,
                                                       const QStringList& terms) {
  return GetInitialResultSet(terms);
}

QList<QVariantMap> GnomeSearchProvider::GetResultMetas(const QStringList& identifiers) {
  service_.Called();
  QList<QVariantMap> metas;
  for (const QString& id : identifiers) {
    const std::optional<SearchAnswer> answer = AnswerFor(id.toStdString());
    // An unknown id is skipped, so the list can be shorter than the identifiers; each map carries
    // its own id.
    if (!answer) continue;
    metas << QVariantMap{{QStringLiteral("id"), id},
                         {QStringLiteral("name"), FromUtf8(answer->result)},
                         {QStringLiteral("description"), FromUtf8(answer->description)},
                         {QStringLiteral("gicon"), QString::fromLatin1(kIcon)}};
  }
  return metas;
}

void GnomeSearchProvider::ActivateResult(const QString& identifier, const QStringList&, uint) {
  service_.Called();
  service_.Copy(identifier.toStdString());
}

void GnomeSearchProvider::LaunchSearch(const QStringList& terms, uint) {
  service_.Called();
  const std::vector<SearchAnswer> answers = AnswersForTerms(terms);
  // The view points into answers, which outlives the call.
  service_.OpenWindow(answers.empty() ? std::string_view() : std::string_view(answers[0].id));
}

QList<RunnerAction> KRunnerRunner::Actions() {
  service_.Called();
  return {{QString::fromLatin1(kOpenActionId), FromUtf8(kOpenInWindowAction),
           QString::fromLatin1(kIcon)}};
}

QList<RunnerMatch> KRunnerRunner::Match(const QString& query) {
  service_.Called();
  QList<RunnerMatch> matches;
  double relevance = 1.0;
  for (const SearchAnswer& answer : AnswersFor(query.toStdString())) {
    // isEmpty() is read before the append: the first match gets 100, later ones 30.
    matches << RunnerMatch{FromUtf8(answer.id),
                           FromUtf8(answer.result),
                           QString::fromLatin1(kIcon),
                           matches.isEmpty() ? kExactMatch : kPossibleMatch,
                           relevance,
                           {{QStringLiteral("subtext"), FromUtf8(answer.description)}}};
    // Keeps the answers in order: 1.0, then 0.9, 0.8 and so on.
    relevance -= 0.1;
  }
  return matches;
}

void KRunnerRunner::Run(const QString& match_id, const QString& action_id) {
  service_.Called();
  // An empty action id is the plain activation and copies; one that is neither empty nor "open"
  // does nothing.
  if (action_id == QLatin1String(kOpenActionId)) {
    service_.OpenWindow(match_id.toStdString());
  } else if (action_id.isEmpty()) {
    service_.Copy(match_id.toStdString());
  }
}

void KRunnerRunner::Teardown() {
  service_.Called();
}

// The lists are registered besides their elements because the slots return lists;
// QList<QVariantMap> is for GetResultMetas.
void RegisterSearchTypes() {
  qDBusRegisterMetaType<RunnerMatch>();
  qDBusRegisterMetaType<QList<RunnerMatch>>();
  qDBusRegisterMetaType<RunnerAction>();
  qDBusRegisterMetaType<QList<RunnerAction>>();
  qDBusRegisterMetaType<QList<QVariantMap>>();
}

// The order written here is the wire order, sssida{sv}; the reader below must keep to it.
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match) {
  argument.beginStructure();
  argument << match.id << match.text << match.icon << match.type << match.relevance
           << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.icon >> match.type >> match.relevance >>
      match.properties;
  argument.endStructure();
  return argument;
}

// Three strings, matching (sss); change it only together with its reader.
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action) {
  argument.beginStructure();
  argument << action.id << action.text << action.icon;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.icon;
  argument.endStructure();
  return argument;
}

}  // namespace monvirta::qt
