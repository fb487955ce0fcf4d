#include "core/error.h"

#include <cstring>

namespace monvirta {

namespace {

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

Error::Error(std::string_view message) noexcept {
  std::size_t length = message.size();
  if (length > kMaxMessageBytes) {
    length = kMaxMessageBytes;
    // The first byte left out must start a character, or that character is dropped whole.
    while (length > 0 && IsContinuationByte(message[length])) --length;
  }
  std::memcpy(message_, message.data(), length);
  message_[length] = '\0';
}

const char* Error::what() const noexcept {
  return message_;
}

}  // namespace monvirta
