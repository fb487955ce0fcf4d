// "Aceptar" and the web link as the Qt dialog carries them out, with the start-at-log-on
// entry in a throwaway configuration folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/autostart.h"
#include "platform/web_link.h"
#include "resources/maker.h"
#include "tests/platform/temp_config_home.h"
#include "ui/common/about_model.h"

namespace monvirta {
namespace {

class FakeAboutView final : public AboutDialogView {
 public:
  explicit FakeAboutView(bool open) : open_(open) {}
  bool OpenOptionChosen() const override { return open_; }
  void SetOpenAtLogOn(bool open) override { SetAutostart(open); }
  bool OpenWebAddress(std::string_view address) override {
    return monvirta::OpenWebAddress(address);
  }
  void ShowErrorBox(const ErrorBox& box) override {
    EXPECT_FALSE(closed) << "the error box came after the dialog closed";
    error = box.text;
  }
  void Close(bool was_accepted) override {
    closed = true;
    accepted = was_accepted;
  }

  std::optional<std::string> error;
  bool closed = false;
  bool accepted = false;

 private:
  bool open_;
};

using AcceptAbout = TempConfigHome;

TEST_F(AcceptAbout, AppliesTheChosenOptionAndCloses) {
  for (const bool open : {true, false, true}) {
    FakeAboutView view(open);
    monvirta::AcceptAbout(view);
    EXPECT_EQ(AutostartEnabled(), open);
    EXPECT_FALSE(view.error);
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(view.accepted);
  }
}

TEST_F(AcceptAbout, AFailureIsShownFirstAndTheDialogStillCloses) {
  std::ofstream(home() / "autostart") << "not a folder";
  FakeAboutView view(true);
  monvirta::AcceptAbout(view);
  ASSERT_TRUE(view.error);
  EXPECT_NE(view.error->find("Failed to set data for '"), std::string::npos) << *view.error;
  EXPECT_TRUE(view.closed);
  EXPECT_TRUE(view.accepted);
  EXPECT_FALSE(AutostartEnabled());
}

// The web link with no browser to take it: the error box names the address, and the dialog
// stays open, since the link is not "Aceptar".
TEST_F(AcceptAbout, AWebLinkNoBrowserTakesIsNamedInAnErrorBox) {
  const std::string saved_path = std::getenv("PATH");
  setenv("PATH", (home() / "no-opener-here").c_str(), 1);
  FakeAboutView view(true);
  FollowAboutWebLink(view);
  setenv("PATH", saved_path.c_str(), 1);
  ASSERT_TRUE(view.error);
  EXPECT_EQ(*view.error, "No se pudo abrir " MONVIRTA_MAKER_URL ".");
  EXPECT_FALSE(view.closed);
}

}  // namespace
}  // namespace monvirta
