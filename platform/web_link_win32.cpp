#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

#include <string>

#include "platform/web_link.h"
#include "platform/win32/utf16.h"

namespace monvirta {
namespace {

// The shell may hand the address to a COM extension, so the thread's apartment must be
// set up for the call; it is undone only when this call set it up.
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

}  // namespace

void OpenWebAddress(std::string_view address) {
  const std::wstring wide = win32::Utf16(address);
  if (wide.empty()) return;
  const ComApartment apartment;
  ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace monvirta
