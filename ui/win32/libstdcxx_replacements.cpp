// The GNU standard library's error helpers and terminate handler, replaced for the program:
// each of the library's own would link a large part of the library into the .exe.
//
// The GNU linker for Windows keeps every unwind table of a library object it pulls in, and
// those tables reference all of the object's functions, so an object comes in whole. The
// library's own helpers build std::logic_error and its kin, which pulls in both of the
// library's string implementations and the standard error classes: a quarter of the
// 32-bit program. These throw the program's own Error instead; every handler reports any
// std::exception by its message, so nothing that catches them changes. A helper missing
// here fails the link, it never falls back to the library's silently.
#include <bits/functexcept.h>

#include <cstdarg>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "core/error.h"

namespace {

using monvirta::Error;

// Writes `format` into `out` with its "%s" and "%zu" filled in, the only conversions the
// library's range messages use; the text is cut to fit.
void FormatRangeMessage(char (&out)[Error::kMaxMessageBytes + 1], const char* format,
                        va_list arguments) {
  std::size_t length = 0;
  auto append = [&](char c) {
    if (length < Error::kMaxMessageBytes) out[length++] = c;
  };
  for (const char* p = format; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 's') {
      for (const char* s = va_arg(arguments, const char*); *s != '\0'; ++s) append(*s);
      ++p;
    } else if (p[0] == '%' && p[1] == 'z' && p[2] == 'u') {
      char digits[24];
      std::size_t count = 0;
      for (std::size_t value = va_arg(arguments, std::size_t); count == 0 || value != 0;
           value /= 10) {
        digits[count++] = static_cast<char>('0' + value % 10);
      }
      while (count > 0) append(digits[--count]);
      p += 2;
    } else {
      append(*p);
    }
  }
  out[length] = '\0';
}

}  // namespace

namespace std {

[[noreturn]] void __throw_bad_alloc() {
  throw std::bad_alloc();
}

[[noreturn]] void __throw_bad_array_new_length() {
  throw Error("std::bad_array_new_length");
}

[[noreturn]] void __throw_bad_function_call() {
  throw Error("bad_function_call");
}

[[noreturn]] void __throw_length_error(const char* message) {
  throw Error(message);
}

[[noreturn]] void __throw_logic_error(const char* message) {
  throw Error(message);
}

[[noreturn]] void __throw_out_of_range_fmt(const char* format, ...) {
  char message[Error::kMaxMessageBytes + 1];
  va_list arguments;
  va_start(arguments, format);
  FormatRangeMessage(message, format, arguments);
  va_end(arguments);
  throw Error(message);
}

}  // namespace std

// The library's default handler for an uncaught exception prints the demangled type name,
// which links the whole demangler into the .exe; every handler here catches what it
// throws, so a plain abort is all that is needed.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
}  // namespace __gnu_cxx
