// WebAssembly here runs without exception support: a throw stops the module at once. None
// is reachable from what a user types or pastes: amounts that do not parse or convert are
// absorbed by the engine, and the one throw of the formatting is for patterns longer than
// any the program uses. What remains (a failed read or write of monvirta-calc's standard
// files, memory running out) ends the run as a trap the host reports.
#include <cstddef>
#include <typeinfo>

extern "C" {

void* __cxa_allocate_exception(std::size_t) noexcept {
  __builtin_trap();
}

[[noreturn]] void __cxa_throw(void*, std::type_info*, void (*)(void*)) {
  __builtin_trap();
}
}
