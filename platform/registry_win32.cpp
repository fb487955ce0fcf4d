/*
 * Reads and writes integer and text values under one open registry key, converting UTF-8 paths and
 * names to the UTF-16 that the system calls take. Opening goes through OpenRegistryKey, which
 * yields an empty RegistryKey on failure; Impl keeps that key beside the root it is opened from. A
 * key must be opened before values are used: without one, reads and writes throw RegistryError
 * through Fail, while DeleteValue and ValueExists return false.
 */
#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/registry.h"

namespace monvirta {
namespace {

// An open registry key, closed when its owner goes.
class RegistryKey {
 public:
  RegistryKey() = default;
  explicit RegistryKey(HKEY key) : key_(key) {}
  ~RegistryKey() { Close(); }
  RegistryKey(RegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}
  RegistryKey& operator=(RegistryKey&& other) noexcept {
    // Without this test, a self-move would close the key and leave the object empty.
    if (this != &other) {
      Close();
      key_ = std::exchange(other.key_, nullptr);
    }
    return *this;
  }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  HKEY get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }
  void Close() {
    // The handle is cleared as it is closed, so a second Close, or the destructor after it, does
    // nothing.
    if (key_) RegCloseKey(std::exchange(key_, nullptr));
  }

 private:
  HKEY key_ = nullptr;
};

// Strict conversion: a text that is not valid UTF-8 is refused rather than stored altered.
std::optional<std::wstring> Utf16(std::string_view utf8) {
  // MultiByteToWideChar rejects a length of zero, so an empty text is answered here; as a value
  // name it means the key's default value.
  if (utf8.empty()) return std::wstring();
  // The first call only measures. The size is passed explicitly because a string_view need not end
  // in NUL, so `length` counts no terminator either.
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                         static_cast<int>(utf8.size()), nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()),
                      wide.data(), length);
  return wide;
}

[[noreturn]] void Fail(const char* text, std::string_view name) {
  throw RegistryError(std::string(text) + " '" + std::string(name) + "'");
}

enum class Access { Read, Full, Create };

RegistryKey OpenRegistryKey(HKEY root, std::string_view path, Access access) {
  // A leading backslash only says that the path starts at the root.
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  const std::optional<std::wstring> wide_path = Utf16(path);
  if (!wide_path) return {};
  HKEY opened = nullptr;
  // Create also opens a key that exists already, and makes missing parents; the other two modes
  // fail when the key is absent.
  const LSTATUS status =
      access == Access::Create
          ? RegCreateKeyExW(root, wide_path->c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &opened, nullptr)
          : RegOpenKeyExW(root, wide_path->c_str(), 0,
                          access == Access::Read ? KEY_READ : KEY_ALL_ACCESS, &opened);
  return status == ERROR_SUCCESS ? RegistryKey(opened) : RegistryKey();
}

constexpr char kGetFailed[] = "Failed to get data for";
constexpr char kSetFailed[] = "Failed to set data for";

}  // namespace

struct Registry::Impl {
  // A predefined handle, not owned and so never closed here; only `key` is.
  HKEY root = HKEY_CURRENT_USER;
  RegistryKey key;
};

Registry::Registry(RegistryRoot root) : impl_(std::make_unique<Impl>()) {
  impl_->root = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
Registry::~Registry() = default;
Registry::Registry(Registry&&) noexcept = default;
Registry& Registry::operator=(Registry&&) noexcept = default;

bool Registry::OpenKey(std::string_view path, bool create) {
  // Closing first means that a failed open leaves no key open, rather than the previous one.
  CloseKey();
  impl_->key = OpenRegistryKey(impl_->root, path, create ? Access::Create : Access::Full);
  return static_cast<bool>(impl_->key);
}

bool Registry::OpenKeyReadOnly(std::string_view path) {
  CloseKey();
  impl_->key = OpenRegistryKey(impl_->root, path, Access::Read);
  return static_cast<bool>(impl_->key);
}

void Registry::CloseKey() {
  impl_->key.Close();
}

int32_t Registry::ReadInteger(std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16(name);
  if (!impl_->key || !wide_name) Fail(kGetFailed, name);
  DWORD type = REG_NONE;
  int32_t value = 0;
  // In: the buffer's size in bytes. Out: the bytes the value really has, checked below.
  DWORD size = sizeof value;
  // A larger value does not fit the buffer and fails here.
  if (RegQueryValueExW(impl_->key.get(), wide_name->c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS) {
    Fail(kGetFailed, name);
  }
  // Reached by any value of up to 4 bytes: a one-character text takes 4 with its NUL and is
  // refused here, while a two-character one takes 6 and has failed above.
  if (type != REG_DWORD) Fail("Invalid data type for", name);
  // The registry does not force a REG_DWORD to be 4 bytes long; a shorter one would fill only part
  // of `value`.
  if (size != sizeof value) Fail(kGetFailed, name);
  return value;
}

void Registry::WriteInteger(std::string_view name, int32_t value) {
  const std::optional<std::wstring> wide_name = Utf16(name);
  if (!impl_->key || !wide_name ||
      RegSetValueExW(impl_->key.get(), wide_name->c_str(), 0, REG_DWORD,
                     reinterpret_cast<const BYTE*>(&value), sizeof value) != ERROR_SUCCESS) {
    Fail(kSetFailed, name);
  }
}

void Registry::WriteString(std::string_view name, std::string_view utf8_text) {
  const std::optional<std::wstring> wide_name = Utf16(name);
  const std::optional<std::wstring> text = Utf16(utf8_text);
  // Fail does not return, so both optionals hold a text from here on.
  if (!impl_->key || !wide_name || !text) Fail(kSetFailed, name);
  // The stored size counts the terminating NUL.
  const DWORD bytes = static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t));
  if (RegSetValueExW(impl_->key.get(), wide_name->c_str(), 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(text->c_str()), bytes) != ERROR_SUCCESS) {
    Fail(kSetFailed, name);
  }
}

bool Registry::DeleteValue(std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16(name);
  // No open key, a name that is not valid UTF-8, a missing value and a refused deletion all give
  // the same false.
  return impl_->key && wide_name &&
         RegDeleteValueW(impl_->key.get(), wide_name->c_str()) == ERROR_SUCCESS;
}

bool Registry::ValueExists(std::string_view name) {
  const std::optional<std::wstring> wide_name = Utf16(name);
  // With null type, data and size pointers the query only tells whether the value is there,
  // whatever its type or length.
  return impl_->key && wide_name &&
         RegQueryValueExW(impl_->key.get(), wide_name->c_str(), nullptr, nullptr, nullptr,
                          nullptr) == ERROR_SUCCESS;
}

}  // namespace monvirta
