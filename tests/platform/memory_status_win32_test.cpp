#include "platform/memory_status.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace monvirta {
namespace {

// The Linux kernel's own figures, which wine shows as Z:\proc\meminfo; none on Windows.
std::optional<MemoryStatus> ReadLinuxMeminfo() {
  std::ifstream meminfo("Z:\\proc\\meminfo");
  if (!meminfo) return std::nullopt;
  MemoryStatus figures;
  for (std::string line; std::getline(meminfo, line);) {
    std::istringstream fields(line);
    std::string name;
    uint64_t kilobytes = 0;
    fields >> name >> kilobytes;
    if (name == "MemTotal:") figures.total_kb = kilobytes;
    if (name == "MemAvailable:") figures.available_kb = kilobytes;
  }
  return figures;
}

uint64_t Distance(uint64_t a, uint64_t b) {
  return a > b ? a - b : b - a;
}

TEST(MemoryStatusTest, KilobytesOfTheMachinesPhysicalMemory) {
  MEMORYSTATUSEX system{};
  system.dwLength = sizeof system;
  ASSERT_TRUE(GlobalMemoryStatusEx(&system));
  if (system.ullTotalPhys < system.ullAvailPhys) {
    // Seen with 32-bit wine run through qemu-user, which passes the kernel's memory counts
    // on without rescaling them and so cuts the total at 4 GB.
    GTEST_SKIP() << "the system's own figures are wrong, nothing true to compare with: "
                    "GlobalMemoryStatusEx gives a total of "
                 << system.ullTotalPhys / 1024 << " KB, below the " << system.ullAvailPhys / 1024
                 << " KB it gives as available (a total cut at 4 GB)";
  }

  const MemoryStatus status = ReadMemoryStatus();
  EXPECT_LE(status.available_kb, status.total_kb);
  if (const std::optional<MemoryStatus> machine = ReadLinuxMeminfo()) {
    ASSERT_GT(machine->total_kb, 0u) << "no MemTotal in Z:\\proc\\meminfo";
    // Wine counts whole pages and may leave out the last few.
    EXPECT_LE(Distance(status.total_kb, machine->total_kb), 64u)
        << "the program shows " << status.total_kb << " KB in all, the kernel " << machine->total_kb
        << " KB";
    // Free memory moves with every other program on the machine, and wine counts it its own
    // way; a unit slip or a count cut at 4 GB is far more than a tenth of the total.
    EXPECT_LE(Distance(status.available_kb, machine->available_kb), machine->total_kb / 10)
        << "the program shows " << status.available_kb << " KB available, the kernel "
        << machine->available_kb << " KB";
    return;
  }
  // On Windows the system's figures are the machine's own: the same call, just before.
  MEMORYSTATUSEX after = system;
  ASSERT_TRUE(GlobalMemoryStatusEx(&after));
  EXPECT_EQ(status.total_kb, system.ullTotalPhys / 1024);
  // Free memory moves while the test runs; 64 MB either way is allowed.
  constexpr uint64_t kSlackKb = 64 * 1024;
  EXPECT_GE(status.available_kb + kSlackKb,
            std::min(system.ullAvailPhys, after.ullAvailPhys) / 1024);
  EXPECT_LE(status.available_kb,
            std::max(system.ullAvailPhys, after.ullAvailPhys) / 1024 + kSlackKb);
}

}  // namespace
}  // namespace monvirta
