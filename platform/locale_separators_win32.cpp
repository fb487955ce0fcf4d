#include <windows.h>

#include <string>

#include "platform/locale_separators.h"
#include "platform/win32/utf16.h"

namespace monvirta {
namespace {

std::string LocaleString(LCID locale, LCTYPE type) {
  wchar_t buffer[16];
  const int length = GetLocaleInfoW(locale, type, buffer, 16);
  if (length <= 1) return {};
  return win32::Utf8(std::wstring_view(buffer, length - 1));
}

}  // namespace

// The thread locale's strings, which follow the user's regional settings.
Separators ReadLocaleSeparators() {
  const LCID locale = GetThreadLocale();
  return SeparatorsFromLocaleStrings(LocaleString(locale, LOCALE_SDECIMAL),
                                     LocaleString(locale, LOCALE_STHOUSAND));
}

}  // namespace monvirta
