#pragma once

#include <cstdint>

namespace monvirta {

struct MemoryStatus {
  uint64_t total_kb = 0;
  uint64_t available_kb = 0;
};

// Total and available physical memory in kilobytes (bytes / 1024, remainder dropped).
MemoryStatus ReadMemoryStatus();

}  // namespace monvirta
