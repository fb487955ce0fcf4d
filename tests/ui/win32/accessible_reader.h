// Reads a control as a screen reader does: its client object through the system's
// accessibility interface, asked from this thread's COM apartment.
#pragma once

#include <ole2.h>
#include <oleacc.h>
#include <windows.h>

#include <memory>
#include <string>

#include "platform/win32/com.h"

namespace monvirta::testing {

struct AccessibleReading {
  bool answered = false;  // whether the control gave an accessible object at all
  std::wstring name;
  long role = 0;
};

inline AccessibleReading ReadAccessible(HWND control) {
  AccessibleReading reading;
  IAccessible* raw = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible), reinterpret_cast<void**>(&raw))) ||
      !raw) {
    return reading;
  }
  const win32::ScopedComPointer<IAccessible> accessible(raw);
  reading.answered = true;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (SUCCEEDED(accessible.get()->get_accName(self, &name)) && name) {
    const std::unique_ptr<OLECHAR, decltype(&SysFreeString)> owned(name, SysFreeString);
    reading.name = owned.get();
  }
  VARIANT role{};
  if (SUCCEEDED(accessible.get()->get_accRole(self, &role)) && role.vt == VT_I4) {
    reading.role = role.lVal;
  }
  VariantClear(&role);
  return reading;
}

}  // namespace monvirta::testing
