// Errors that escape a window's handler.
//
// A C++ exception must not unwind through the system's own frames, so every window
// procedure catches what its handler throws and passes it here: the error box shows it and
// the program goes on.
#pragma once

#include <windows.h>

#include <exception>
#include <type_traits>

namespace monvirta::win32 {

// `window` is any window of the program.
void ReportHandlerError(HWND window, std::exception_ptr error);

// Runs a handler for a procedure the system calls (window, dialog, subclass procedures and
// the loop's key preview): returns what it returns, or, when it throws, reports the error
// and returns `on_error`.
template <typename Handler, typename Result = std::invoke_result_t<Handler&>>
Result GuardedCall(HWND window, std::type_identity_t<Result> on_error, Handler&& handler) {
  try {
    return handler();
  } catch (...) {
    ReportHandlerError(window, std::current_exception());
    return on_error;
  }
}

}  // namespace monvirta::win32
