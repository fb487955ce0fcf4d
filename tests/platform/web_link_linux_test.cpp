#include <chrono>
#include <fstream>
#include <thread>

#include "platform/user_files_linux.h"
#include "platform/web_link.h"
#include "temp_config_home.h"

namespace monvirta {
namespace {

// The address reaches the desktop's opener as one argument, exactly, with no shell between:
// a stand-in xdg-open first on the PATH records what it was given.
class WebLinkLinux : public TempConfigHome {};

TEST_F(WebLinkLinux, TheOpenerGetsTheAddressAsOneUntouchedArgument) {
  const std::filesystem::path bin = home() / "bin";
  const std::filesystem::path record = home() / "arguments";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string()
                                  << ".part' && mv '" << record.string() << ".part' '"
                                  << record.string() << "'\n";
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string saved_path = std::getenv("PATH");
  setenv("PATH", (bin.string() + ":" + saved_path).c_str(), 1);

  const std::string address = "https://monvirta.trevalk.es/?a=1&b='2' $(touch pwned) \"x\"";
  OpenWebAddress(address);
  for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  setenv("PATH", saved_path.c_str(), 1);
  EXPECT_EQ(ReadWholeFile(record).value_or("<not run>"), "1|" + address + "|");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace monvirta
