// The settings store on Linux: one per-user text file, $XDG_CONFIG_HOME/Trevalk/Monvirta.conf,
// holding keys and typed values the way the Windows registry would:
//
//   # comment
//   [Software\Trevalk\Monvirta]
//   "Posicion X"=dword:-12
//   "Valor Euros"=sz:"1.664"
//
// A key is a [path] line; the values under it until the next key belong to it. A value
// line is a quoted name, "=", a type word, ":" and its data: dword data is a signed 32-bit
// decimal, sz data a quoted text. Inside quotes \\, \", \n and \r stand for themselves.
// Keys and names compare without regard to ASCII case, as in the registry. Lines of other
// types are kept as they are and read as the wrong type. Every write rewrites the whole
// file atomically, so the file is always either the old one or the new one.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/settings_key.h"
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

struct StoredKey {
  std::string path;
  std::vector<StoredValue> values;
};

using Document = std::vector<StoredKey>;

std::filesystem::path SettingsFile() {
  return UserConfigHome() / "Trevalk" / "Monvirta.conf";
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// "Software\Trevalk\" and "\Software\Trevalk" name the same key.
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
  for (const StoredKey& key : document) {
    contents += "\n[" + key.path + "]\n";
    for (const StoredValue& value : key.values) {
      contents += Quoted(value.name) + "=" + value.type + ":" +
                  (value.type == kText ? Quoted(value.data) : value.data) + "\n";
    }
  }
  return contents;
}

StoredKey* FindKey(Document& document, std::string_view path) {
  auto key = std::find_if(document.begin(), document.end(),
                          [&](const StoredKey& k) { return SameName(k.path, path); });
  return key == document.end() ? nullptr : &*key;
}

std::vector<StoredValue>::iterator FindValue(StoredKey& key, std::string_view name) {
  return std::find_if(key.values.begin(), key.values.end(),
                      [&](const StoredValue& v) { return SameName(v.name, name); });
}

std::string Message(std::string_view format_start, std::string_view name) {
  return std::string(format_start) + " '" + std::string(name) + "'";
}

}  // namespace

struct SettingsKey::Impl {
  SettingsRoot root;
  std::optional<std::string> open_path;
  bool read_only = false;

  // The current file, read afresh so that each operation sees the latest state.
  static Document Load() { return Parse(ReadWholeFile(SettingsFile()).value_or("")); }

  // Applies `change` to the open key (re-created if it vanished) and stores the file.
  template <typename Change>
  void Update(std::string_view name, Change change) {
    if (!open_path || read_only) throw SettingsKeyError(Message("Failed to set data for", name));
    Document document = Load();
    StoredKey* key = FindKey(document, *open_path);
    if (!key) key = &document.emplace_back(StoredKey{*open_path, {}});
    change(*key);
    try {
      ReplaceFileAtomically(SettingsFile(), Serialise(document));
    } catch (const std::system_error&) {
      throw SettingsKeyError(Message("Failed to set data for", name));
    }
  }

  // Adds the value or replaces the one of the same name.
  void Store(StoredValue stored) {
    const std::string name = stored.name;
    Update(name, [&](StoredKey& key) {
      if (auto existing = FindValue(key, name); existing != key.values.end()) {
        *existing = std::move(stored);
      } else {
        key.values.push_back(std::move(stored));
      }
    });
  }
};

SettingsKey::SettingsKey(SettingsRoot root)
    : impl_(std::make_unique<Impl>(Impl{root, std::nullopt, false})) {}
SettingsKey::~SettingsKey() = default;
SettingsKey::SettingsKey(SettingsKey&&) noexcept = default;
SettingsKey& SettingsKey::operator=(SettingsKey&&) noexcept = default;

bool SettingsKey::OpenKey(std::string_view path, bool create) {
  CloseKey();
  // Only the per-user store exists here; the machine-wide root is never opened.
  if (impl_->root != SettingsRoot::CurrentUser) return false;
  const std::string key_path = NormalisedPath(path);
  if (key_path.find_first_of("\n\r") != std::string::npos) return false;
  Document document = Impl::Load();
  if (!FindKey(document, key_path)) {
    if (!create) return false;
    document.push_back({key_path, {}});
    try {
      ReplaceFileAtomically(SettingsFile(), Serialise(document));
    } catch (const std::system_error&) {
      return false;
    }
  }
  impl_->open_path = key_path;
  return true;
}

bool SettingsKey::OpenKeyReadOnly(std::string_view path) {
  if (!OpenKey(path, /*create=*/false)) return false;
  impl_->read_only = true;
  return true;
}

void SettingsKey::CloseKey() {
  impl_->open_path.reset();
  impl_->read_only = false;
}

int32_t SettingsKey::ReadInteger(std::string_view name) {
  const std::string failed = Message("Failed to get data for", name);
  if (!impl_->open_path) throw SettingsKeyError(failed);
  Document document = Impl::Load();
  StoredKey* key = FindKey(document, *impl_->open_path);
  if (!key) throw SettingsKeyError(failed);
  auto value = FindValue(*key, name);
  if (value == key->values.end()) throw SettingsKeyError(failed);
  if (value->type != kDword) {
    // As in the registry: a text of up to three bytes (plus its NUL) fits the 4-byte
    // buffer and is refused for its type; a longer one does not fit at all.
    if (value->type == kText && value->data.size() + 1 > 4) throw SettingsKeyError(failed);
    throw SettingsKeyError(Message("Invalid data type for", name));
  }
  int32_t number = 0;
  const char* begin = value->data.data();
  const char* end = begin + value->data.size();
  const auto [last, error] = std::from_chars(begin, end, number);
  if (error != std::errc() || last != end) throw SettingsKeyError(failed);
  return number;
}

void SettingsKey::WriteInteger(std::string_view name, int32_t value) {
  impl_->Store({std::string(name), std::string(kDword), std::to_string(value)});
}

void SettingsKey::WriteString(std::string_view name, std::string_view utf8_text) {
  impl_->Store({std::string(name), std::string(kText), std::string(utf8_text)});
}

bool SettingsKey::DeleteValue(std::string_view name) {
  if (!impl_->open_path || impl_->read_only || !ValueExists(name)) return false;
  try {
    impl_->Update(name, [&](StoredKey& key) { key.values.erase(FindValue(key, name)); });
  } catch (const SettingsKeyError&) {
    return false;
  }
  return true;
}

bool SettingsKey::ValueExists(std::string_view name) {
  if (!impl_->open_path) return false;
  Document document = Impl::Load();
  StoredKey* key = FindKey(document, *impl_->open_path);
  return key && FindValue(*key, name) != key->values.end();
}

}  // namespace monvirta
