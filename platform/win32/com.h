// COM as this program uses it: the thread's apartment, and move-only owners of the
// interfaces and strings that COM hands out.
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
inline void FreeString(BSTR text) {
  static const auto function =
      FindSystemFunction<decltype(SysFreeString)>(L"oleaut32.dll", "SysFreeString");
  function(text);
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
inline void SystemString(BSTR text) {
  com_library::FreeString(text);
}
}  // namespace release

// One reference to a COM object.
template <typename Interface>
using ScopedComPointer = ScopedHandle<Interface*, release::ComObject>;
// A string COM allocated for the caller.
using ScopedBstr = ScopedHandle<BSTR, release::SystemString>;

}  // namespace monvirta::win32
