/*
 * Runs the thread's messages one at a time, offering each to the main window's key preview before
 * the usual translation and dispatch.
 */
#include "ui/win32/message_loop.h"

#include "ui/win32/handler_errors.h"

namespace monvirta::win32 {

void ProcessMessage(const MSG& message, ConverterWindow& main_window) {
  // A key whose preview failed is finished too.
  if (GuardedCall(main_window.Handle(), true,
                  [&] { return main_window.PreviewKeyDown(message); })) {
    return;
  }
  // Posts the WM_CHAR for a key-down, so a key the preview finished must have returned before
  // this.
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop(ConverterWindow& main_window) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) ProcessMessage(message, main_window);
  // WM_QUIT carries the PostQuitMessage code in its wParam.
  return static_cast<int>(message.wParam);
}

}  // namespace monvirta::win32
