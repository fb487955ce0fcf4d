/*
 * Builds three scratch keys below the real HKEY_CURRENT_USER and redirects both predefined roots
 * of this process into them, so code that goes through the roots lands there. The third key stays
 * aside until RefuseKeys swaps it in for a root. The destructor has to undo this in order: access
 * lists, redirections, handles, and then the tree itself. The free functions work through whatever
 * the root means at that moment, and show a test the stored type and bytes.
 */
#include "tests/platform/registry_sandbox.h"

#include <sddl.h>

#include <stdexcept>

namespace monvirta::testing {
namespace {

using win32::ScopedRegistryKey;

constexpr wchar_t kSandboxPath[] = L"Software\\MonvirtaTests";

// Opens the key if it is there and otherwise makes it with its missing parents; `options` counts
// only when a key is made.
ScopedRegistryKey CreateKey(HKEY parent, const wchar_t* path, DWORD options) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(parent, path, 0, nullptr, options, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    throw std::runtime_error("cannot create a test key");
  }
  return ScopedRegistryKey(key);
}

ScopedRegistryKey OpenKey(HKEY root, const wchar_t* path) {
  HKEY key = nullptr;
  // A failed open yields an empty owner, which callers test as false.
  return ScopedRegistryKey(RegOpenKeyExW(root, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key
                                                                                         : nullptr);
}

void Override(HKEY root, HKEY replacement) {
  if (RegOverridePredefKey(root, replacement) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot override a registry root");
  }
}

// Sets the key's access list, written as a security descriptor string.
bool SetAccess(HKEY key, const wchar_t* descriptor_text) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(descriptor_text, SDDL_REVISION_1,
                                                            &descriptor, nullptr)) {
    return false;
  }
  // The conversion allocates the descriptor with LocalAlloc, so it needs an owner that frees it on
  // return.
  const win32::ScopedLocalMemory owned(descriptor);
  return RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
}

// Everyone may read; nobody may change it.
constexpr wchar_t kReadOnlyAccess[] = L"D:P(A;;KR;;;WD)";
constexpr wchar_t kFullAccess[] = L"D:P(A;;KA;;;WD)";

}  // namespace

RegistrySandbox::RegistrySandbox() {
  // Still the real user root here. Clears what a run that never reached its destructor left
  // behind; the result is ignored because the tree is normally absent.
  RegDeleteTreeW(HKEY_CURRENT_USER, kSandboxPath);
  const ScopedRegistryKey sandbox =
      CreateKey(HKEY_CURRENT_USER, kSandboxPath, REG_OPTION_NON_VOLATILE);
  user_root_ = CreateKey(sandbox.get(), L"user", REG_OPTION_NON_VOLATILE);
  machine_root_ = CreateKey(sandbox.get(), L"machine", REG_OPTION_NON_VOLATILE);
  // Windows refuses a lasting key below a volatile one, and RefuseKeys relies on that.
  refusing_root_ = CreateKey(sandbox.get(), L"refusing", REG_OPTION_VOLATILE);
  // The scratch keys must exist by now: from here on HKEY_CURRENT_USER means user_root_, and
  // kSandboxPath would be looked up inside it.
  Override(HKEY_CURRENT_USER, user_root_.get());
  Override(HKEY_LOCAL_MACHINE, machine_root_.get());
}

RegistrySandbox::~RegistrySandbox() {
  // Opened up again, or the sandbox could not be deleted.
  for (const ScopedRegistryKey& key : read_only_keys_) SetAccess(key.get(), kFullAccess);
  // Null restores the real root. Without it the delete below would search the scratch key for
  // kSandboxPath.
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  user_root_.Reset();
  machine_root_.Reset();
  refusing_root_.Reset();
  RegDeleteTreeW(HKEY_CURRENT_USER, kSandboxPath);
}

void RegistrySandbox::RefuseKeys(HKEY root) {
  Override(root, refusing_root_.get());
}

void RegistrySandbox::MakeReadOnly(HKEY root, const wchar_t* path) {
  ScopedRegistryKey key = CreateKey(root, path, REG_OPTION_NON_VOLATILE);
  if (!SetAccess(key.get(), kReadOnlyAccess)) throw std::runtime_error("cannot protect a key");
  read_only_keys_.push_back(std::move(key));
}

std::optional<RawValue> ReadRawValue(HKEY root, const wchar_t* path, const wchar_t* name) {
  const ScopedRegistryKey key = OpenKey(root, path);
  RawValue value;
  DWORD size = 0;
  // With no buffer the call reports only the type and the size, which sizes the vector for the
  // second call.
  if (!key || RegQueryValueExW(key.get(), name, nullptr, &value.type, nullptr, &size) != 0) {
    return std::nullopt;
  }
  value.bytes.resize(size);
  RegQueryValueExW(key.get(), name, nullptr, &value.type, value.bytes.data(), &size);
  return value;
}

// The narrow calls convert text to the ANSI code page, so "1.664" takes 6 bytes here and 12 in
// ReadRawValue.
std::optional<RawValue> ReadRawValueNarrow(HKEY root, const char* path, const char* name) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(root, path, 0, KEY_READ, &opened) != ERROR_SUCCESS) return std::nullopt;
  const ScopedRegistryKey key(opened);
  RawValue value;
  DWORD size = 0;
  if (RegQueryValueExA(key.get(), name, nullptr, &value.type, nullptr, &size) != 0) {
    return std::nullopt;
  }
  value.bytes.resize(size);
  RegQueryValueExA(key.get(), name, nullptr, &value.type, value.bytes.data(), &size);
  return value;
}

void WriteRawValue(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type,
                   const void* data, DWORD size) {
  // Makes a missing key, so tests need not prepare one. Type and size go through unchecked, which
  // allows odd values such as an 8-byte REG_DWORD.
  const ScopedRegistryKey key = CreateKey(root, path, REG_OPTION_NON_VOLATILE);
  if (RegSetValueExW(key.get(), name, 0, type, static_cast<const BYTE*>(data), size) != 0) {
    throw std::runtime_error("cannot write a raw value");
  }
}

bool KeyExists(HKEY root, const wchar_t* path) {
  return static_cast<bool>(OpenKey(root, path));
}

}  // namespace monvirta::testing
