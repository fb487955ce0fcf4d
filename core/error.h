// The base of the program's own exceptions.
#pragma once

#include <cstddef>
#include <exception>
#include <string_view>

namespace monvirta {

// Holds its message in the object itself, so that copying one (as a throw may) never
// allocates and never throws, and so that no string or standard error class is needed to
// report a failure. A message longer than the buffer is cut after its last whole UTF-8
// character that fits.
class Error : public std::exception {
 public:
  // Bytes of message kept, the terminating NUL not counted.
  static constexpr std::size_t kMaxMessageBytes = 511;

  explicit Error(std::string_view message) noexcept;
  const char* what() const noexcept override;

 private:
  char message_[kMaxMessageBytes + 1];
};

}  // namespace monvirta
