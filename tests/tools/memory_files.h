// Standard files in memory for monvirta-calc's tests: input handed out in pieces, output
// kept write by write, each able to fail as a pipe or a full disk does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/monvirta-calc/calc_files.h"

namespace monvirta {

// Input handed out at most `chunk` bytes per read, as a pipe may; fails instead of reading
// once `failing` is set and `failing_after` bytes have been handed out.
class MemoryInput final : public InputFile {
 public:
  explicit MemoryInput(std::string text, size_t chunk = SIZE_MAX)
      : text_(std::move(text)), chunk_(chunk) {}
  std::optional<std::string> failing;
  size_t failing_after = 0;

  size_t Read(char* buffer, size_t size) override {
    if (failing && position_ >= failing_after) {
      Fail(*failing);
      return 0;
    }
    const size_t count = std::min({size, chunk_, text_.size() - position_});
    text_.copy(buffer, count, position_);
    position_ += count;
    return count;
  }
  size_t handed_out() const { return position_; }

 private:
  std::string text_;
  size_t chunk_;
  size_t position_ = 0;
};

// Keeps every write apart; fails the writes from `failing_write` on, with
// `failing_message`, or the close.
class MemoryOutput final : public OutputFile {
 public:
  std::vector<std::string> writes;
  bool closed = false;
  size_t failing_write = SIZE_MAX;
  std::string failing_message = "writing the file: disk full";
  bool close_fails = false;

  void Write(std::string_view bytes) override {
    if (failure()) return;
    if (writes.size() >= failing_write) return Fail(failing_message);
    writes.emplace_back(bytes);
  }
  void Close() override {
    if (close_fails) return Fail("closing the file: I/O error");
    closed = true;
  }
  std::string All() const {
    std::string all;
    for (const std::string& write : writes) all += write;
    return all;
  }
};

}  // namespace monvirta
