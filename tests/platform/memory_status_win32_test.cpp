#include "platform/memory_status.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>

namespace monvirta {
namespace {

TEST(MemoryStatusTest, KilobytesOfTheMachinesPhysicalMemory) {
  MEMORYSTATUSEX before{};
  before.dwLength = sizeof before;
  MEMORYSTATUSEX after = before;
  ASSERT_TRUE(GlobalMemoryStatusEx(&before));
  const MemoryStatus status = ReadMemoryStatus();
  ASSERT_TRUE(GlobalMemoryStatusEx(&after));

  EXPECT_EQ(status.total_kb, before.ullTotalPhys / 1024);
  // Free memory moves while the test runs; 64 MB either way is allowed.
  constexpr uint64_t kSlackKb = 64 * 1024;
  EXPECT_GE(status.available_kb + kSlackKb,
            std::min(before.ullAvailPhys, after.ullAvailPhys) / 1024);
  EXPECT_LE(status.available_kb,
            std::max(before.ullAvailPhys, after.ullAvailPhys) / 1024 + kSlackKb);
  EXPECT_LE(status.available_kb, status.total_kb);
}

}  // namespace
}  // namespace monvirta
