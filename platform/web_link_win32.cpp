#include <objbase.h>
#include <shellapi.h>
#include <windows.h>

#include <string>

#include "platform/web_link.h"
#include "platform/win32/com.h"
#include "platform/win32/system_function.h"
#include "platform/win32/utf16.h"

namespace monvirta {

bool OpenWebAddress(std::string_view address) {
  const std::wstring wide = win32::Utf16(address);
  if (wide.empty()) return false;
  // The shell may hand the address to a COM extension, which needs the thread's apartment.
  const win32::ComApartment apartment;
  // The shell is loaded on the first link: most runs never open one.
  static const auto open =
      win32::FindSystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
  if (!open) return false;
  // A value above 32 is success; anything else is one of the shell's error codes.
  const HINSTANCE result = open(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace monvirta
