#include "ui/win32/handler_errors.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "ui/win32/error_box.h"

namespace monvirta::win32 {
namespace {

// Only the user-interface thread runs handlers.
int nested_depth = 0;
std::exception_ptr kept_error;

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return {};
  }
}

// The application window at the top of the chain of parents and owners.
HWND ApplicationWindowOf(HWND window) {
  HWND top = GetAncestor(window, GA_ROOT);
  while (const HWND owner = GetWindow(top, GW_OWNER)) top = owner;
  return top;
}

}  // namespace

NestedHandlerScope::NestedHandlerScope() {
  ++nested_depth;
}

NestedHandlerScope::~NestedHandlerScope() {
  --nested_depth;
}

void NestedHandlerScope::RethrowKeptError() {
  if (kept_error) std::rethrow_exception(std::exchange(kept_error, nullptr));
}

void ReportHandlerError(HWND window, std::exception_ptr error) {
  if (nested_depth > 0) {
    if (!kept_error) kept_error = std::move(error);
    return;
  }
  ShowErrorBox(ApplicationWindowOf(window), ErrorBoxFor(MessageOf(error)));
}

}  // namespace monvirta::win32
