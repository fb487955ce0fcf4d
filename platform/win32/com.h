// COM as this program uses it: the thread's apartment, and move-only owners of the
// interfaces and strings that COM hands out.
#pragma once

#include <objbase.h>
#include <oleauto.h>

#include "platform/win32/owners.h"

namespace monvirta::win32 {

// The calling thread's apartment for as long as this lives; it is undone only when this
// set it up (or counted it again).
class ComApartment {
 public:
  ComApartment()
      : initialised_(
            SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
  }
  ~ComApartment() {
    if (initialised_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialised_;
};

namespace release {
inline void ComObject(IUnknown* object) {
  object->Release();
}
inline void SystemString(BSTR text) {
  SysFreeString(text);
}
}  // namespace release

// One reference to a COM object.
template <typename Interface>
using ScopedComPointer = ScopedHandle<Interface*, release::ComObject>;
// A string COM allocated for the caller.
using ScopedBstr = ScopedHandle<BSTR, release::SystemString>;

}  // namespace monvirta::win32
