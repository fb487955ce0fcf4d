// Move-only owners of the system objects the windows create, so that every exit path
// releases them.
#pragma once

#include <windows.h>

#include <utility>

namespace monvirta::win32 {

// Owns one handle and passes it to Release when the owner ends, is reset or is assigned over; null
// means that nothing is owned, and Release is not called. Release is part of the type, so owners
// with different release functions cannot be mixed up.
template <typename Handle, auto Release>
class ScopedHandle {
 public:
  ScopedHandle() = default;
  explicit ScopedHandle(Handle handle) : handle_(handle) {}
  ~ScopedHandle() { Reset(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  // The source is left null, so its destructor releases nothing.
  ScopedHandle(ScopedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ScopedHandle& operator=(ScopedHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

  // The new handle must differ from the one held, which is released first.
  void Reset(Handle handle = nullptr) {
    if (handle_) Release(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

inline void DeleteFont(HFONT font) {
  DeleteObject(font);
}
inline void DestroyMenuHandle(HMENU menu) {
  DestroyMenu(menu);
}
// DestroyWindow works only on the thread that created the window, so a ScopedWindow has to end
// there.
inline void DestroyWindowHandle(HWND window) {
  DestroyWindow(window);
}

using ScopedFont = ScopedHandle<HFONT, DeleteFont>;
using ScopedMenu = ScopedHandle<HMENU, DestroyMenuHandle>;
using ScopedWindow = ScopedHandle<HWND, DestroyWindowHandle>;

}  // namespace monvirta::win32
