#include "ui/win32/handler_errors.h"

#include <stdexcept>
#include <string>

#include "ui/win32/error_box.h"

namespace monvirta::win32 {
namespace {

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

void ReportHandlerError(HWND window, std::exception_ptr error) {
  ShowErrorBox(ApplicationWindowOf(window), ErrorBoxFor(MessageOf(error)));
}

}  // namespace monvirta::win32
