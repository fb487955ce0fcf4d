// Errors that escape a window's handler.
//
// A C++ exception must not unwind through the system's own frames, so every window
// procedure catches what its handler throws and passes it here. A handler can run nested
// inside a system call made by another handler (assigning a field's text runs the field's
// changed handler before the assignment returns); then the error is kept and thrown again
// when that call returns, so that the outer handler is abandoned too, exactly as if the
// error had passed straight through. An error that reaches the outermost handler is shown
// in the error box and the program goes on.
#pragma once

#include <windows.h>

#include <exception>

namespace monvirta::win32 {

// Wraps a system call that may run this program's handlers before it returns.
class NestedHandlerScope {
 public:
  NestedHandlerScope();
  ~NestedHandlerScope();
  NestedHandlerScope(const NestedHandlerScope&) = delete;
  NestedHandlerScope& operator=(const NestedHandlerScope&) = delete;

  // Throws the first error a nested handler kept during the call, if any.
  void RethrowKeptError();
};

// Called from a catch block of a window procedure; `window` is any window of the program.
void ReportHandlerError(HWND window, std::exception_ptr error);

}  // namespace monvirta::win32
