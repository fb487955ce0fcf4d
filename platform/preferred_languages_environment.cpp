#include <cstdlib>

#include "language/language.h"
#include "platform/preferred_languages.h"

namespace monvirta {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// The environment's locale variables, read in gettext's order: on Linux, and for
// monvirta-calc under Node, which passes them on.
std::vector<std::string> ReadPreferredLanguages() {
  return PreferredLanguages({.language = Variable("LANGUAGE"),
                             .lc_all = Variable("LC_ALL"),
                             .lc_messages = Variable("LC_MESSAGES"),
                             .lang = Variable("LANG")});
}

}  // namespace monvirta
