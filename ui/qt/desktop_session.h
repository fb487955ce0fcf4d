// How the program fits the desktop session it starts in: which Qt platform it runs on, what
// a native Wayland session does not allow it, and the session or a signal ending it.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <optional>
#include <string>
#include <string_view>

#include "ui/qt/converter_window.h"

namespace monvirta::qt {

// The variables that tell the session's kind; an unset one is empty.
struct SessionEnvironment {
  std::string qt_qpa_platform = {};
  std::string wayland_display = {};
  std::string xdg_session_type = {};
  std::string display = {};
};

SessionEnvironment ReadSessionEnvironment();

// The Qt platform to run on, or nullopt for Qt's own choice (the user's QT_QPA_PLATFORM, or
// an X11 session). A Wayland session with XWayland (DISPLAY set) gets "xcb", where the
// window can place itself, stay on top and leave the taskbar; one without gets "wayland".
//   Wayland session, DISPLAY=:1  ->  "xcb"
std::optional<std::string_view> PlatformForSession(const SessionEnvironment& session);

// Sets QT_QPA_PLATFORM as PlatformForSession says; called before the application object
// is made. DesktopSession takes the setting back, for the programs this one starts.
void ChoosePlatformForSession();

// Whether the program runs as a native Wayland client, which cannot place its own window.
bool RunsAsWaylandClient();

// Said once on standard error when the program runs as a native Wayland client.
inline constexpr std::string_view kWaylandLimits =
    "monvirta: this Wayland session does not let a program place its own window, keep it "
    "on top or leave it off the taskbar; the stored position is kept for an X11 session.\n";

// Made once the window is: at the session's end, and on SIGTERM, SIGHUP and SIGINT, the
// position and texts are stored silently; a signal then ends the program with status 0.
class DesktopSession : public QObject {
  Q_OBJECT
 public:
  explicit DesktopSession(ConverterWindow& window);
  ~DesktopSession() override;
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

 private:
  void SignalArrived();

  ConverterWindow& window_;
  // The signal handler only writes a byte into this pipe; the event loop reads it.
  int signal_pipe_[2] = {-1, -1};
  std::optional<QSocketNotifier> signal_notifier_;
};

}  // namespace monvirta::qt
