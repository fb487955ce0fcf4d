// Activation contexts: a manifest of a module made into a context, and its activation on the
// calling thread while a scope lasts, so that what the scope loads and creates follows that
// manifest's dependencies rather than the process's.
#pragma once

#include <windows.h>

#include <utility>

#include "platform/win32/owners.h"

namespace monvirta::win32 {

class ActivationContext {
 public:
  // The context of the manifest resource `resource` of `module`; empty when the module has
  // no such resource or the system refuses it.
  ActivationContext(HMODULE module, const wchar_t* resource) {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return;
    ACTCTXW description{};
    description.cbSize = sizeof description;
    description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
    description.lpSource = path;
    description.hModule = module;
    description.lpResourceName = resource;
    const HANDLE context = CreateActCtxW(&description);
    if (context != INVALID_HANDLE_VALUE) context_.Reset(context);
  }

  HANDLE get() const { return context_.get(); }

 private:
  ScopedHandle<HANDLE, ReleaseActCtx> context_;
};

// `context` active on this thread until the scope ends; an empty context changes nothing.
// Scopes end in the reverse order of their making, on the thread that made them.
class ActivationScope {
 public:
  explicit ActivationScope(HANDLE context) {
    if (context && ActivateActCtx(context, &cookie_)) active_ = true;
  }
  ~ActivationScope() {
    if (active_) DeactivateActCtx(0, cookie_);
  }
  ActivationScope(ActivationScope&& other) noexcept
      : cookie_(other.cookie_), active_(std::exchange(other.active_, false)) {}
  ActivationScope& operator=(ActivationScope&&) = delete;
  ActivationScope(const ActivationScope&) = delete;
  ActivationScope& operator=(const ActivationScope&) = delete;

 private:
  ULONG_PTR cookie_ = 0;
  bool active_ = false;
};

}  // namespace monvirta::win32
