/*
 * Orders the user's locale settings into a list of tags and picks the first whose language is
 * available. PreferredLanguages leaves the tags uncut; ChooseLanguage reduces each one through
 * LanguageOfTag and compares exactly, so `available` must hold lower-case codes.
 */
#include "language/language.h"

#include <algorithm>

namespace monvirta {

std::string LanguageOfTag(std::string_view tag) {
  const std::string_view language = tag.substr(0, tag.find_first_of("_-.@"));
  if (language == "C" || language == "POSIX") return {};
  std::string lower(language);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string ChooseLanguage(std::span<const std::string> preferred,
                           std::span<const std::string_view> available) {
  for (const std::string& tag : preferred) {
    const std::string language = LanguageOfTag(tag);
    // A "C" or "POSIX" tag reduces to an empty text and is passed over, so the search goes on to
    // the next tag.
    if (!language.empty() &&
        std::find(available.begin(), available.end(), language) != available.end()) {
      return language;
    }
  }
  return {};
}

std::vector<std::string> PreferredLanguages(const LocaleVariables& variables) {
  std::string_view locale = variables.lc_all;
  if (locale.empty()) locale = variables.lc_messages;
  if (locale.empty()) locale = variables.lang;
  std::vector<std::string> preferred;
  if (locale.empty() || locale == "C" || locale == "POSIX") {
    if (!locale.empty()) preferred.emplace_back(locale);
    return preferred;
  }
  std::string_view list = variables.language;
  while (!list.empty()) {
    const size_t colon = list.find(':');
    // An empty item has its colon at 0 and is skipped: "eu::ca" gives "eu" and "ca".
    if (colon != 0) preferred.emplace_back(list.substr(0, colon));
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  preferred.emplace_back(locale);
  return preferred;
}

}  // namespace monvirta
