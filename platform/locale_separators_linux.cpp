#include <langinfo.h>
#include <locale.h>

#include "platform/locale_separators.h"

namespace monvirta {

// The user's LC_NUMERIC locale (LC_ALL, LC_NUMERIC, LANG), whatever the process's own
// locale is set to.
Separators ReadLocaleSeparators() {
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return Separators{};
  const Separators separators =
      SeparatorsFromLocaleStrings(nl_langinfo_l(RADIXCHAR, user), nl_langinfo_l(THOUSEP, user));
  freelocale(user);
  return separators;
}

}  // namespace monvirta
