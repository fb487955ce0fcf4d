// Move-only owners of the system objects this program creates, so that every exit path
// releases them: one template for the handles, and scopes for the device contexts and the
// objects selected into them.
#pragma once

#include <windows.h>

#include <utility>

namespace monvirta::win32 {

// Release is the system's own function that frees such a handle (its result is not needed).
template <typename Handle, auto Release>
class ScopedHandle {
 public:
  ScopedHandle() = default;
  explicit ScopedHandle(Handle handle) : handle_(handle) {}
  ~ScopedHandle() { Reset(); }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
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

  void Reset(Handle handle = nullptr) {
    if (handle_) Release(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

using ScopedFont = ScopedHandle<HFONT, DeleteObject>;
using ScopedMenu = ScopedHandle<HMENU, DestroyMenu>;
using ScopedWindow = ScopedHandle<HWND, DestroyWindow>;
using ScopedIcon = ScopedHandle<HICON, DestroyIcon>;
using ScopedRegistryKey = ScopedHandle<HKEY, RegCloseKey>;
using ScopedKernelHandle = ScopedHandle<HANDLE, CloseHandle>;
// Memory the system allocated for the caller with LocalAlloc.
using ScopedLocalMemory = ScopedHandle<HLOCAL, LocalFree>;

// A window's device context, released when it goes: over its client area (the screen's for a
// null window), or over the whole window with its frame.
template <auto Get>
class ScopedWindowDc {
 public:
  explicit ScopedWindowDc(HWND window) : window_(window), dc_(Get(window)) {}
  ~ScopedWindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  ScopedWindowDc(ScopedWindowDc&& other) noexcept
      : window_(other.window_), dc_(std::exchange(other.dc_, nullptr)) {}
  ScopedWindowDc& operator=(ScopedWindowDc&&) = delete;
  ScopedWindowDc(const ScopedWindowDc&) = delete;
  ScopedWindowDc& operator=(const ScopedWindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

using WindowDc = ScopedWindowDc<GetDC>;
using WholeWindowDc = ScopedWindowDc<GetWindowDC>;

// The device context of one WM_PAINT, ended when it goes.
class PaintDc {
 public:
  explicit PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintDc() { EndPaint(window_, &paint_); }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// An object selected into a device context; the one it replaced is selected back when it
// goes.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace monvirta::win32
