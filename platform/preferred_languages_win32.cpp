#include <windows.h>

#include <algorithm>

#include "platform/preferred_languages.h"
#include "platform/win32/utf16.h"

namespace monvirta {

// The user's preferred UI languages, as the Language settings list them ("ca-ES"), with the
// system's fallbacks after them.
std::vector<std::string> ReadPreferredLanguages() {
  ULONG count = 0;
  ULONG length = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length)) return {};
  std::wstring names(length, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) return {};
  // A list of NUL-terminated names, ended by an empty one.
  std::vector<std::string> languages;
  for (size_t start = 0; start < names.size() && names[start] != L'\0';) {
    const size_t end = std::min(names.find(L'\0', start), names.size());
    languages.push_back(win32::Utf8(std::wstring_view(names).substr(start, end - start)));
    start = end + 1;
  }
  return languages;
}

}  // namespace monvirta
