// Catalogues for the tests: .mo bytes made from entries, and the languages the dialogs are
// checked in, among them a made-up one longer than any translation yet.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/catalogue.h"

namespace monvirta::testing {

using MoBytes = std::vector<unsigned char>;

// A .mo file of `entries` (source, translation), in the given byte order; the strings
// follow the header and the two tables, each with its NUL.
inline MoBytes MoFile(const std::vector<std::pair<std::string, std::string>>& entries,
                      bool big_endian = false) {
  MoBytes bytes;
  const auto word = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      const int shift = big_endian ? 24 - 8 * i : 8 * i;
      bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
  };
  const auto count = static_cast<uint32_t>(entries.size());
  const uint32_t sources = 28;
  const uint32_t translations = sources + 8 * count;
  const uint32_t strings_start = translations + 8 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(sources);
  word(translations);
  word(0);
  word(strings_start);
  std::string strings;
  for (const bool translation : {false, true}) {
    for (const auto& entry : entries) {
      const std::string& text = translation ? entry.second : entry.first;
      word(static_cast<uint32_t>(text.size()));
      word(strings_start + static_cast<uint32_t>(strings.size()));
      strings += text;
      strings += '\0';
    }
  }
  bytes.insert(bytes.end(), strings.begin(), strings.end());
  return bytes;
}

// The entries of a well-formed .mo file (source, translation), in its table's order, the
// header entry left out: read straight from the tables, apart from the catalogue's reader.
inline std::vector<std::pair<std::string_view, std::string_view>> MoEntries(
    std::span<const unsigned char> mo) {
  const bool big_endian = mo[0] == 0x95;
  const auto word = [&](size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
      value = value << 8 | mo[offset + (big_endian ? i : 3 - i)];
    }
    return value;
  };
  const auto text = [&](size_t entry) {
    return std::string_view(reinterpret_cast<const char*>(mo.data()) + word(entry + 4),
                            word(entry));
  };
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  for (size_t i = 0; i < word(8); ++i) {
    const std::string_view source = text(word(12) + 8 * i);
    if (!source.empty()) entries.emplace_back(source, text(word(16) + 8 * i));
  }
  return entries;
}

// The made-up language: each text with its small vowels and n accented, then as many
// accented words again as make it about 40 % longer; capitals (the command letters), "&",
// "%s" and leading spaces stay.
inline constexpr std::string_view kPseudoLanguage = "pseudo";

inline std::string PseudoTranslation(std::string_view source) {
  std::string text;
  size_t characters = 0;
  for (const char c : source) {
    switch (c) {
      case 'a':
        text += "\u00e1";
        break;
      case 'e':
        text += "\u00e9";
        break;
      case 'i':
        text += "\u00ef";
        break;
      case 'o':
        text += "\u00f6";
        break;
      case 'u':
        text += "\u00fb";
        break;
      case 'n':
        text += "\u00f1";
        break;
      default:
        text += c;
    }
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  const size_t wanted = characters + (characters * 2 + 4) / 5;
  static constexpr std::string_view kWords[] = {" \u00c7\u00e0\u00f1", " \u00d6\u00fa\u00df\u00ea"};
  for (size_t i = 0; characters < wanted; ++i) {
    text += kWords[i % 2];
    characters += i % 2 == 0 ? 4 : 5;
  }
  return text;
}

// Every language the programs speak, then the made-up one.
inline std::vector<std::string> LanguagesToCheck() {
  const std::vector<std::string_view> available = AvailableLanguages();
  std::vector<std::string> languages(available.begin(), available.end());
  languages.emplace_back(kPseudoLanguage);
  return languages;
}

// Speaks `language`, built in or the made-up one (whose texts are those of the built-in
// catalogues).
inline void SpeakForTest(std::string_view language) {
  if (language != kPseudoLanguage) return SpeakLanguage(language);
  static const MoBytes pseudo = [] {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& entry : MoEntries(BuiltInCatalogues().front().mo)) {
      entries.emplace_back(entry.first, PseudoTranslation(entry.first));
    }
    return MoFile(entries);
  }();
  Speak(Catalogue(pseudo));
}

}  // namespace monvirta::testing
