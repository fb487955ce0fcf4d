#include "ui/win32/application.h"

#include "core/separators.h"
#include "platform/locale_separators.h"
#include "ui/win32/message_loop.h"

namespace monvirta::win32 {

Application::Application(HINSTANCE instance) {
  // Before any window, so that the first amount typed already uses them.
  SetCurrentSeparators(ReadLocaleSeparators());
  application_window_.emplace(instance);
  converter_window_.emplace(instance, application_window_->Handle());
  converter_window_->ShowAtStartUp();
}

int Application::Run() {
  const int exit_code = RunMessageLoop(*converter_window_);
  ShowWindow(converter_window_->Handle(), SW_HIDE);
  converter_window_.reset();
  application_window_.reset();
  return exit_code;
}

}  // namespace monvirta::win32
