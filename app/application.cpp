#include "app/application.h"

#include "core/separators.h"
#include "platform/locale_separators.h"
#include "ui/win32/message_loop.h"

namespace monvirta::win32 {

MonvirtaApp::MonvirtaApp(HINSTANCE instance) {
  // Before any window, so that the first amount typed already uses them.
  SetCurrentSeparators(ReadLocaleSeparators());
  application_window_.emplace(instance);
  wndIconic_.emplace(instance, application_window_->Handle());
  wndIconic_->ShowAtStartUp();
}

int MonvirtaApp::Run() {
  const int exit_code = RunMessageLoop(*wndIconic_);
  ShowWindow(wndIconic_->Handle(), SW_HIDE);
  wndIconic_.reset();
  application_window_.reset();
  return exit_code;
}

}  // namespace monvirta::win32
