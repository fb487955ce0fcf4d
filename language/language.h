// Which language the programs speak: the first of the user's preferred languages that has a
// catalogue, or the source language of the texts when none has.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace monvirta {

// The language part of a system's language name, in lower case; empty for the C locale.
// LanguageOfTag("ca_ES.UTF-8@valencia") → "ca"
// LanguageOfTag("en-GB")                → "en"
// LanguageOfTag("POSIX")                → ""
std::string LanguageOfTag(std::string_view tag);

// The first of `preferred` (most wanted first, as the system lists them) whose language is
// one of `available`; empty when none is.
// ChooseLanguage({"fr_FR", "gl_ES.UTF-8"}, {"es", "gl"}) → "gl"
std::string ChooseLanguage(std::span<const std::string> preferred,
                           std::span<const std::string_view> available);

// The locale variables that name the language of messages, as the environment has them
// (empty when unset).
struct LocaleVariables {
  std::string_view language;  // LANGUAGE, a colon-separated list
  std::string_view lc_all;
  std::string_view lc_messages;
  std::string_view lang;
};

// The preferred languages as gettext reads them: the messages locale is the first set of
// LC_ALL, LC_MESSAGES and LANG; LANGUAGE's list comes before it unless that locale is the C
// locale (or none is set), where gettext ignores LANGUAGE.
// PreferredLanguages({"eu:ca", "", "", "es_ES.UTF-8"}) → {"eu", "ca", "es_ES.UTF-8"}
// PreferredLanguages({"eu:ca", "", "", "C"})           → {"C"}
std::vector<std::string> PreferredLanguages(const LocaleVariables& variables);

}  // namespace monvirta
