// COM as this program uses it: the thread's apartment, move-only owners of the interfaces
// that COM hands out, and the strings the program hands COM.
#pragma once

#include <objbase.h>
#include <oleauto.h>

#include "platform/win32/owners.h"
#include "platform/win32/system_function.h"

namespace monvirta::win32 {

// COM and its strings are loaded on first use: most runs of the program never need them.
namespace com_library {
inline HRESULT InitialiseThread(DWORD model) {
  static const auto function =
      FindSystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
  return function ? function(nullptr, model) : E_NOTIMPL;
}
inline void UninitialiseThread() {
  static const auto function =
      FindSystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
  function();
}
inline BSTR AllocateString(const wchar_t* text) {
  static const auto function =
      FindSystemFunction<decltype(SysAllocString)>(L"oleaut32.dll", "SysAllocString");
  return function ? function(text) : nullptr;
}
}  // namespace com_library

// The calling thread's apartment for as long as this lives; it is undone only when this
// set it up (or counted it again).
class ComApartment {
 public:
  ComApartment()
      : initialised_(SUCCEEDED(
            com_library::InitialiseThread(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
  ~ComApartment() {
    if (initialised_) com_library::UninitialiseThread();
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
}  // namespace release

// One reference to a COM object.
template <typename Interface>
using ScopedComPointer = ScopedHandle<Interface*, release::ComObject>;

}  // namespace monvirta::win32
