#include "ui/win32/modern_controls.h"

#include <commctrl.h>

#include "platform/win32/system_function.h"

namespace monvirta::win32 {
namespace {

HANDLE ProgramControlsContext() {
  static const ActivationContext context(GetModuleHandleW(nullptr),
                                         ISOLATIONAWARE_MANIFEST_RESOURCE_ID);
  return context.get();
}

}  // namespace

ModernControlsScope::ModernControlsScope() : activation_(ProgramControlsContext()) {
  // Loaded under the active context, the library is the version it names; it then registers
  // the tooltip class and its versions of the standard controls.
  static const bool loaded = [] {
    const auto initialise = FindSystemFunction<decltype(InitCommonControlsEx)>(
        L"comctl32.dll", "InitCommonControlsEx");
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    return initialise && initialise(&classes);
  }();
  static_cast<void>(loaded);
}

}  // namespace monvirta::win32
