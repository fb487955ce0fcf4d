// One copy of the program per log-on session.
//
// The first copy holds a named mutex in the session's namespace. A later copy finds the
// running copy's converter window by its class and sends it the show message; that window
// answers, and the later copy ends, while the window comes back as "Mostrar" brings it.
#pragma once

#include <windows.h>

#include <chrono>

#include "platform/win32/owners.h"

namespace monvirta::win32 {

// Per session: "Local\" names are the log-on session's own.
inline constexpr wchar_t kInstanceMutexName[] = L"Local\\Trevalk.Monvirta.Instance";
// How long a later copy waits for the running one before it starts on its own.
inline constexpr std::chrono::milliseconds kRunningCopyTimeout{2000};
// The running copy's window's answer to the show message.
inline constexpr LRESULT kShowRequestAnswered = 0x4D6F6E;

// Holds the named mutex for as long as it lives.
class InstanceMutex {
 public:
  explicit InstanceMutex(const wchar_t* name = kInstanceMutexName);

  // True when a copy that is still running created the mutex first.
  bool AnotherCopyRuns() const { return another_copy_runs_; }

 private:
  ScopedKernelHandle mutex_;
  bool another_copy_runs_ = false;
};

// The message a later copy sends to the running copy's window. The window answers it with
// kShowRequestAnswered at once, and posts it to itself with kShowQueued to come back.
UINT ShowRunningCopyMessage();
inline constexpr WPARAM kShowQueued = 1;

// Asks the window of `window_class` (waiting for it to be created, as the running copy may
// still be starting) to show itself. True when it answered within `timeout`.
bool ShowRunningCopy(const wchar_t* window_class,
                     std::chrono::milliseconds timeout = kRunningCopyTimeout);

}  // namespace monvirta::win32
