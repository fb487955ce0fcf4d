// The settings file on Linux: $XDG_CONFIG_HOME/Trevalk/Monvirta.conf, a text file of
// sections and typed values:
//
//   # comment
//   [Software\Trevalk\Monvirta]
//   "Posicion X"=dword:-12
//   "Valor Euros"=sz:"1.664"
//
// A section is a [path] line; the values under it until the next section belong to it. A
// value line is a quoted name, "=", a type word, ":" and its data: dword data is a signed
// 32-bit decimal, sz data a quoted text. Inside quotes \\, \", \n and \r stand for
// themselves. Paths and names compare without regard to ASCII case, and a path's leading
// and trailing backslashes are dropped. Other sections and values of other types are kept
// as they are; comments and unreadable lines are not. The file is rewritten whole and
// atomically, so that it is always either the old one or the new one.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/settings_store.h"
#include "platform/user_files_linux.h"

namespace monvirta {
namespace {

constexpr std::string_view kDword = "dword";
constexpr std::string_view kText = "sz";

struct StoredValue {
  std::string name;
  std::string type;  // kDword, kText, or any other word, kept as read
  std::string data;  // decimal text, decoded text, or the raw rest of the line
};

struct Section {
  std::string path;
  std::vector<StoredValue> values;
};

using Document = std::vector<Section>;

std::filesystem::path SettingsFile() {
  return UserConfigHome() / "Trevalk" / "Monvirta.conf";
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// "Software\Trevalk\" and "\Software\Trevalk" name the same section.
std::string NormalisedPath(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return std::string(path);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

// Reads a quoted text from the front of `rest` and removes it; nullopt if malformed.
std::optional<std::string> Unquoted(std::string_view& rest) {
  if (rest.empty() || rest.front() != '"') return std::nullopt;
  std::string text;
  for (size_t i = 1; i < rest.size(); ++i) {
    const char c = rest[i];
    if (c == '"') {
      rest.remove_prefix(i + 1);
      return text;
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    if (++i == rest.size()) return std::nullopt;
    switch (rest[i]) {
      case '\\':
        text += '\\';
        break;
      case '"':
        text += '"';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<StoredValue> ParseValueLine(std::string_view line) {
  std::optional<std::string> name = Unquoted(line);
  if (!name || line.empty() || line.front() != '=') return std::nullopt;
  line.remove_prefix(1);
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  StoredValue value{std::move(*name), std::string(line.substr(0, colon)), ""};
  line.remove_prefix(colon + 1);
  if (value.type == kText) {
    std::optional<std::string> text = Unquoted(line);
    if (!text || !line.empty()) return std::nullopt;
    value.data = std::move(*text);
  } else {
    value.data = std::string(line);
  }
  return value;
}

Document Parse(std::string_view contents) {
  Document document;
  while (!contents.empty()) {
    const size_t end = contents.find('\n');
    std::string_view line = contents.substr(0, end);
    contents.remove_prefix(end == std::string_view::npos ? contents.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      document.push_back({NormalisedPath(line.substr(1, line.size() - 2)), {}});
    } else if (!document.empty()) {
      // Comments, blank and unreadable lines carry nothing.
      if (std::optional<StoredValue> value = ParseValueLine(line)) {
        document.back().values.push_back(std::move(*value));
      }
    }
  }
  return document;
}

std::string Serialise(const Document& document) {
  std::string contents = "# Monvirta settings, rewritten by the program.\n";
  for (const Section& section : document) {
    contents += "\n[" + section.path + "]\n";
    for (const StoredValue& value : section.values) {
      contents += Quoted(value.name) + "=" + value.type + ":" +
                  (value.type == kText ? Quoted(value.data) : value.data) + "\n";
    }
  }
  return contents;
}

Document Load() {
  return Parse(ReadWholeFile(SettingsFile()).value_or(""));
}

// The first section of the settings' path; a later one of the same path is never read.
Section* FindSection(Document& document) {
  auto section = std::find_if(document.begin(), document.end(),
                              [](const Section& s) { return SameName(s.path, kSettingsKey); });
  return section == document.end() ? nullptr : &*section;
}

// The first value of that name in `values`, const or not, or nullptr; a later one of the
// same name is never read.
auto* FindValue(auto& values, std::string_view name) {
  auto value = std::find_if(values.begin(), values.end(),
                            [&](const StoredValue& v) { return SameName(v.name, name); });
  return value == values.end() ? nullptr : &*value;
}

std::optional<int> Integer(const Section& section, std::string_view name) {
  const StoredValue* value = FindValue(section.values, name);
  if (!value || value->type != kDword) return std::nullopt;
  int32_t number = 0;
  const char* begin = value->data.data();
  const char* end = begin + value->data.size();
  const auto [last, error] = std::from_chars(begin, end, number);
  if (error != std::errc() || last != end) return std::nullopt;
  return number;
}

std::string Text(const Section& section, std::string_view name) {
  const StoredValue* value = FindValue(section.values, name);
  return value && value->type == kText ? value->data : std::string();
}

// Replaces the value of that name, or adds it at the end of the section.
void Set(Section& section, std::string_view name, std::string_view type, std::string data) {
  StoredValue stored{std::string(name), std::string(type), std::move(data)};
  if (StoredValue* existing = FindValue(section.values, name)) {
    *existing = std::move(stored);
  } else {
    section.values.push_back(std::move(stored));
  }
}

}  // namespace

PositionAndAmounts SettingsStore::Read() const {
  PositionAndAmounts read;
  Document document = Load();
  const Section* section = FindSection(document);
  if (!section) return read;
  read.x = Integer(*section, kPositionXName);
  if (read.x) read.y = Integer(*section, kPositionYName);
  read.euro_text = Text(*section, kEuroTextName);
  read.peseta_text = Text(*section, kPesetaTextName);
  return read;
}

void SettingsStore::Write(const PositionAndAmounts& values) {
  Document document = Load();
  Section* section = FindSection(document);
  if (!section) section = &document.emplace_back(Section{std::string(kSettingsKey), {}});
  if (values.y) Set(*section, kPositionYName, kDword, std::to_string(*values.y));
  if (values.x) Set(*section, kPositionXName, kDword, std::to_string(*values.x));
  Set(*section, kEuroTextName, kText, values.euro_text);
  Set(*section, kPesetaTextName, kText, values.peseta_text);
  try {
    ReplaceFileAtomically(SettingsFile(), Serialise(document));
  } catch (const std::system_error&) {
    // The file is written whole or not at all: nothing was written.
    const std::string_view first =
        values.y ? kPositionYName : (values.x ? kPositionXName : kEuroTextName);
    throw SettingsError("Failed to set data for '" + std::string(first) + "'");
  }
}

}  // namespace monvirta
