// System libraries the program needs only for some commands, loaded on their first use rather
// than at start, so that a start which never uses them does not pay for loading them.
#pragma once

#include <windows.h>

namespace monvirta::win32 {

// The named function of a system library, loading the library from the system folder on this
// look-up. The library then stays loaded until the program ends, as an imported one would:
// objects it has handed out (to a screen reader, say) may be in use until then. Null when the
// library or the function is missing. Callers keep the answer.
template <typename Function>
Function* FindSystemFunction(const wchar_t* library, const char* name) {
  const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace monvirta::win32
