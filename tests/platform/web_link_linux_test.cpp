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
  EXPECT_TRUE(OpenWebAddress(address));
  // Up to a limit that only a hang reaches.
  for (int i = 0; i < 6000 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  setenv("PATH", saved_path.c_str(), 1);
  EXPECT_EQ(ReadWholeFile(record).value_or("<not run>"), "1|" + address + "|");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

// The user is told when no browser took the address: no opener at all, or an opener that
// ended in failure (xdg-open's status when it finds no browser); one that ends well or is
// still busy with the browser has succeeded.
TEST_F(WebLinkLinux, ReportsWhetherTheOpenerTookTheAddress) {
  const struct {
    const char* name;
    const char* opener;  // nullptr: no xdg-open on the PATH
    bool opened;
  } cases[] = {
      {"no opener", nullptr, false},
      {"no browser", "#!/bin/sh\nexit 3\n", false},
      {"killed", "#!/bin/sh\nkill -9 $$\n", false},
      {"opened", "#!/bin/sh\nexit 0\n", true},
      {"waits for the browser", "#!/bin/sh\nexec /bin/sleep 3\n", true},
  };
  const std::string saved_path = std::getenv("PATH");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path bin = home() / c.name;
    std::filesystem::create_directories(bin);
    if (c.opener != nullptr) {
      std::ofstream(bin / "xdg-open") << c.opener;
      std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    }
    // The stand-in alone on the PATH: the machine's own xdg-open must not be found.
    setenv("PATH", bin.string().c_str(), 1);
    const bool opened = OpenWebAddress("https://monvirta.trevalk.es/");
    setenv("PATH", saved_path.c_str(), 1);
    EXPECT_EQ(opened, c.opened);
  }
}

}  // namespace
}  // namespace monvirta
