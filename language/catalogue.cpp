/*
 * Parses gettext .mo bytes into a sorted list of source and translation pairs, looks texts up in
 * it and fills "%s" placeholders. One catalogue, `spoken`, serves the whole program: choosing a
 * language replaces it, and later lookups read it. A text with no entry comes back as it was
 * given, so a missing or malformed catalogue shows the source texts. The entries are views into
 * the .mo bytes, which must outlive the catalogue and the texts obtained from it.
 */
#include "language/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "language/language.h"

namespace monvirta {
namespace {

constexpr uint32_t kMagic = 0x950412de;
// The magic is read as little-endian whatever the machine, so the swapped value means a big-endian
// file.
constexpr uint32_t kSwappedMagic = 0xde120495;

// The .mo header: magic, revision, count, then the offsets of the two string tables.
constexpr size_t kHeaderBytes = 20;

class MoReader {
 public:
  explicit MoReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  // The 32-bit word at `offset`, in the file's byte order; false past the end.
  bool Word(size_t offset, bool big_endian, uint32_t& word) const {
    // Testing `offset` first keeps the subtraction from wrapping, and `offset + 4` is never
    // computed.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
    word = 0;
    for (size_t i = 0; i < 4; ++i) {
      // The most significant byte goes in first: the little-endian bytes de 12 04 95 are taken
      // from the last one back and give 0x950412de.
      const uint32_t byte = bytes_[offset + (big_endian ? i : 3 - i)];
      word = word << 8 | byte;
    }
    return true;
  }

  // The string that the table entry at `offset` describes; false if it is out of the bytes
  // or not followed by its terminating NUL.
  bool String(size_t offset, bool big_endian, std::string_view& text) const {
    uint32_t length = 0;
    uint32_t start = 0;
    if (!Word(offset, big_endian, length) || !Word(offset + 4, big_endian, start)) return false;
    // The stored length leaves out the NUL, so equality is refused too: in 10 bytes, a start of 6
    // allows a length of 3, with its NUL at index 9, but not 4. This must precede the read of that
    // byte.
    if (start > bytes_.size() || bytes_.size() - start <= length || bytes_[start + length] != 0) {
      return false;
    }
    text = {reinterpret_cast<const char*>(bytes_.data()) + start, length};
    return true;
  }

 private:
  std::span<const unsigned char> bytes_;
};

Catalogue spoken;

}  // namespace

// All or nothing: entries are gathered in a local list and moved in at the end, so any bad entry
// leaves the catalogue empty, not half filled.
Catalogue::Catalogue(std::span<const unsigned char> mo) {
  const MoReader reader(mo);
  uint32_t magic = 0;
  if (!reader.Word(0, false, magic) || (magic != kMagic && magic != kSwappedMagic)) return;
  const bool big_endian = magic == kSwappedMagic;
  uint32_t revision = 0;
  uint32_t count = 0;
  uint32_t sources = 0;
  uint32_t translations = 0;
  if (mo.size() < kHeaderBytes || !reader.Word(4, big_endian, revision) || revision != 0 ||
      !reader.Word(8, big_endian, count) || !reader.Word(12, big_endian, sources) ||
      !reader.Word(16, big_endian, translations)) {
    return;
  }
  // Nothing is reserved from `count`: a false one ends at the first entry outside the bytes, not
  // in a huge allocation.
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  for (uint32_t i = 0; i < count; ++i) {
    std::string_view source;
    std::string_view translation;
    // Each table entry is two words, length then offset, so entry 2 of a table at 28 is at 44.
    if (!reader.String(sources + size_t{8} * i, big_endian, source) ||
        !reader.String(translations + size_t{8} * i, big_endian, translation)) {
      return;
    }
    // The empty source holds the file's own metadata in a .mo, which must not appear as a
    // translation.
    if (!source.empty()) entries.emplace_back(source, translation);
  }
  // Translate's binary search needs this order. Of duplicate sources it finds the first, the one
  // whose translation sorts lowest.
  std::sort(entries.begin(), entries.end());
  entries_ = std::move(entries);
}

std::string_view Catalogue::Translate(std::string_view source) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), source,
      [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
  if (source.empty() || found == entries_.end() || found->first != source) return source;
  return found->second;
}

std::vector<std::string_view> AvailableLanguages() {
  // "es" is offered even without a catalogue: SpeakLanguage then leaves the source texts.
  std::vector<std::string_view> languages{"es"};
  for (const BuiltInCatalogue& catalogue : BuiltInCatalogues()) {
    if (std::find(languages.begin(), languages.end(), catalogue.language) == languages.end()) {
      languages.push_back(catalogue.language);
    }
  }
  return languages;
}

void Speak(Catalogue catalogue) {
  spoken = std::move(catalogue);
}

// The first catalogue of the language wins. An unknown language installs an empty one, so that the
// previous language does not linger.
void SpeakLanguage(std::string_view language) {
  for (const BuiltInCatalogue& catalogue : BuiltInCatalogues()) {
    if (catalogue.language == language) return Speak(Catalogue(catalogue.mo));
  }
  Speak(Catalogue());
}

std::string SpeakPreferredLanguage(std::span<const std::string> preferred) {
  std::string language = ChooseLanguage(preferred, AvailableLanguages());
  SpeakLanguage(language);
  return language;
}

std::string_view Translated(std::string_view source) {
  return spoken.Translate(source);
}

// Only the pattern is searched, so a "%s" inside a value stays as text. Surplus values are dropped
// and surplus placeholders stay: "%s de %s" with only "3" gives "3 de %s".
std::string Formatted(Text format, std::initializer_list<std::string_view> values) {
  const std::string_view pattern = format;
  std::string text;
  size_t start = 0;
  for (const std::string_view value : values) {
    const size_t placeholder = pattern.find("%s", start);
    if (placeholder == std::string_view::npos) break;
    (text += pattern.substr(start, placeholder - start)) += value;
    start = placeholder + 2;
  }
  return text += pattern.substr(start);
}

}  // namespace monvirta
