#include "ui/win32/message_loop.h"

#include <exception>

#include "ui/win32/handler_errors.h"

namespace monvirta::win32 {

void ProcessMessage(const MSG& message, TwndIconic& main_window) {
  try {
    if (main_window.PreviewKeyDown(message)) return;
  } catch (...) {
    ReportHandlerError(main_window.Handle(), std::current_exception());
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop(TwndIconic& main_window) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) ProcessMessage(message, main_window);
  return static_cast<int>(message.wParam);
}

}  // namespace monvirta::win32
