#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/memory_status.h"

namespace monvirta {
namespace {

// "MemTotal:       16318412 kB" → 16318412 when the line names `field`.
bool ReadField(std::string_view line, std::string_view field, uint64_t& kilobytes) {
  if (line.substr(0, field.size()) != field || line.size() == field.size() ||
      line[field.size()] != ':') {
    return false;
  }
  line.remove_prefix(field.size() + 1);
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  return std::from_chars(line.data(), line.data() + line.size(), kilobytes).ec == std::errc();
}

}  // namespace

// The kernel's figures are already in units of 1024 bytes. Kernels older than 3.14 have no
// MemAvailable; their free memory is the next best figure.
MemoryStatus ReadMemoryStatus() {
  MemoryStatus status;
  uint64_t free_kb = 0;
  bool have_available = false;
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);) {
    ReadField(line, "MemTotal", status.total_kb);
    ReadField(line, "MemFree", free_kb);
    have_available |= ReadField(line, "MemAvailable", status.available_kb);
  }
  if (!have_available) status.available_kb = free_kb;
  return status;
}

}  // namespace monvirta
