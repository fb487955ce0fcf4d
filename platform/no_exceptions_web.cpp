// WebAssembly here runs without exception support: a throw stops the module at once. None
// is reachable from what a user types or pastes: amounts that do not parse or convert are
// absorbed by the engine, and the one throw of the formatting is for patterns longer than
// any the program uses; monvirta-calc keeps a failed read or write of its standard files
// as a value. What remains, memory running out, ends the run as a trap the host reports.
#include <cstddef>
#include <typeinfo>

extern "C" {

void* __cxa_allocate_exception(std::size_t) noexcept {
  __builtin_trap();
}

[[noreturn]] void __cxa_throw(void*, std::type_info*, void (*)(void*)) {
  __builtin_trap();
}

// A pure virtual function called (a base class's, while it is built or destroyed) stops the
// module as a throw does: the runtime's own version would bring in the standard error
// stream to report it.
[[noreturn]] void __cxa_pure_virtual() {
  __builtin_trap();
}
}
