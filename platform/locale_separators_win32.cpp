#include <windows.h>

#include <string>

#include "platform/locale_separators.h"

namespace monvirta {
namespace {

std::string LocaleString(LCID locale, LCTYPE type) {
  wchar_t buffer[16];
  const int length = GetLocaleInfoW(locale, type, buffer, 16);
  if (length <= 1) return {};
  char utf8[64];
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, buffer, length - 1, utf8, sizeof utf8, nullptr, nullptr);
  return std::string(utf8, bytes > 0 ? bytes : 0);
}

}  // namespace

// The thread locale's strings, which follow the user's regional settings.
Separators ReadLocaleSeparators() {
  const LCID locale = GetThreadLocale();
  return SeparatorsFromLocaleStrings(LocaleString(locale, LOCALE_SDECIMAL),
                                     LocaleString(locale, LOCALE_STHOUSAND));
}

}  // namespace monvirta
