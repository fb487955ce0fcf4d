#include <gtest/gtest.h>
#include <sys/sysinfo.h>

#include "platform/memory_status.h"

namespace monvirta {
namespace {

// The figures agree with the kernel's other report of the same memory.
TEST(ReadMemoryStatus, AgreesWithSysinfo) {
  const MemoryStatus status = ReadMemoryStatus();
  struct sysinfo info {};
  ASSERT_EQ(sysinfo(&info), 0);
  const uint64_t total_kb = static_cast<uint64_t>(info.totalram) * info.mem_unit / 1024;
  EXPECT_EQ(status.total_kb, total_kb);
  EXPECT_GT(status.available_kb, 0u);
  EXPECT_LE(status.available_kb, status.total_kb);
}

}  // namespace
}  // namespace monvirta
