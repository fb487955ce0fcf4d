/*
 * Checks how settings are kept in a text file under the user's config home, comparing the file
 * byte for byte and the values read back from it. Tests either prepare the file by hand and let
 * the store read it, or let the store write and then look at the text it left. A fresh config home
 * surrounds each test, so no file carries over to the next. Failures are provoked for real, with a
 * file size limit or with a plain file where the directory belongs, and the message of the thrown
 * error is compared.
 */
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>

#include "platform/settings_store.h"
#include "platform/user_files_linux.h"
#include "temp_config_home.h"

namespace monvirta {
namespace {

class SettingsFileTest : public TempConfigHome {
 protected:
  std::filesystem::path SettingsFile() const { return home() / "Trevalk" / "Monvirta.conf"; }
  // An absent file yields a marker text, so a comparison fails with a readable difference instead
  // of stopping on an empty optional.
  std::string FileText() const { return ReadWholeFile(SettingsFile()).value_or("<missing>"); }
  // The directory is made first because an ofstream creates only the file. The temporary stream
  // closes at the end of its statement, so the text is on disk before the store looks.
  void WriteFileText(const std::string& text) const {
    std::filesystem::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << text;
  }
  // Only SettingsError is turned into text; another exception type escapes and fails the test. The
  // closing marker matches no expected message, so a write that wrongly succeeds shows up as well.
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const SettingsError& error) {
      return error.what();
    }
    return "<no error>";
  }

  SettingsStore store;
};

// Y stands before X because a new file lists the values in the order they are written. The X is
// the largest signed 32-bit number and the Y is negative, so both the range and the sign are
// covered.
constexpr char kFileOfFourValues[] =
    "# Monvirta settings, rewritten by the program.\n"
    "\n"
    "[Software\\Trevalk\\Monvirta]\n"
    "\"Posicion Y\"=dword:-40\n"
    "\"Posicion X\"=dword:2147483647\n"
    "\"Valor Euros\"=sz:\"10\"\n"
    "\"Valor Ptas\"=sz:\"1.664\"\n";

TEST_F(SettingsFileTest, StoresTheFourValuesWithTheirTypesInTheUserConfigFile) {
  store.Write({.x = 2147483647, .y = -40, .euro_text = "10", .peseta_text = "1.664"});
  EXPECT_EQ(FileText(), kFileOfFourValues);
  const PositionAndAmounts read = store.Read();
  EXPECT_EQ(read.x, 2147483647);
  EXPECT_EQ(read.y, -40);
  EXPECT_EQ(read.euro_text, "10");
  EXPECT_EQ(read.peseta_text, "1.664");
}

TEST_F(SettingsFileTest, ReadingWithoutAFileFindsNothingAndCreatesNothing) {
  const PositionAndAmounts read = store.Read();
  // The position fields are optionals: this asks whether a value is present, and a stored 0 would
  // count as present.
  EXPECT_FALSE(read.x);
  EXPECT_FALSE(read.y);
  EXPECT_EQ(read.euro_text, "");
  EXPECT_EQ(read.peseta_text, "");
  EXPECT_FALSE(std::filesystem::exists(home() / "Trevalk"));
}

// Files as the program has written them, and as hands may have changed them: each reads as
// the program has always read it.
TEST_F(SettingsFileTest, ReadsEveryFileInTheSettingsFormat) {
  // X decides whether Y is looked at: a missing or malformed X leaves both unset, while a bad Y
  // leaves X in place. Numbers are plain decimal, so 007 gives 7 and -0 gives 0, but a plus sign,
  // a space or trailing letters spoil them. 4294967296 is 2 to the 32nd and no longer fits. Of
  // repeated values the first counts, even across two sections of the same name.
  const struct {
    const char* description;
    std::string file;
    std::optional<int> x;
    std::optional<int> y;
    // Rows that leave this out expect an empty text, which is also what a value of the wrong type
    // or with trailing characters must give.
    std::string euro_text = "";
  } cases[] = {
      {"as written", kFileOfFourValues, 2147483647, -40, "10"},
      {"Windows line ends, no comment",
       "[Software\\Trevalk\\Monvirta]\r\n\"Posicion X\"=dword:5\r\n\"Posicion Y\"=dword:6\r\n", 5,
       6},
      {"path and names in other cases, path with backslashes around it",
       "[\\software\\trevalk\\MONVIRTA\\]\n\"posicion x\"=dword:5\n\"POSICION Y\"=dword:6\n"
       "\"valor euros\"=sz:\"1\"\n",
       5, 6, "1"},
      {"the first of two sections and of two values",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=dword:1\n\"Posicion X\"=dword:2\n"
       "\"Posicion Y\"=dword:3\n[Software\\Trevalk\\Monvirta]\n\"Posicion Y\"=dword:4\n",
       1, 3},
      {"leading zeros and a negative zero",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=dword:007\n\"Posicion Y\"=dword:-0\n", 7, 0},
      {"lines before any section, blank, unreadable and other sections' lines",
       "\"Posicion X\"=dword:9\n[Software\\Other]\n\"Posicion Y\"=dword:9\n"
       "[Software\\Trevalk\\Monvirta]\n\nnonsense\n\"Posicion X\"=dword:1\n\"Posicion "
       "Y\"=dword:2\n",
       1, 2},
      {"an escaped text",
       "[Software\\Trevalk\\Monvirta]\n\"Valor Euros\"=sz:\"a \\\"b\\\" \\\\ c\\nd\\r\"\n",
       std::nullopt, std::nullopt, "a \"b\" \\ c\nd\r"},
      {"X as a short text: neither read",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=sz:\"10\"\n"
       "\"Posicion Y\"=dword:2\n",
       std::nullopt, std::nullopt},
      {"X as a long text",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=sz:\"1.664\"\n"
       "\"Posicion Y\"=dword:2\n",
       std::nullopt, std::nullopt},
      {"X as binary",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=hex:01,00,00,00\n"
       "\"Posicion Y\"=dword:2\n",
       std::nullopt, std::nullopt},
      {"X garbled",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=dword:12abc\n"
       "\"Posicion Y\"=dword:2\n",
       std::nullopt, std::nullopt},
      {"X beyond 32 bits",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=dword:4294967296\n"
       "\"Posicion Y\"=dword:2\n",
       std::nullopt, std::nullopt},
      {"X with a sign or a space",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=dword:+5\n"
       "\"Posicion Y\"=dword: 2\n",
       std::nullopt, std::nullopt},
      {"a bad Y keeps the X",
       "[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=dword:5\n"
       "\"Posicion Y\"=sz:\"9\"\n\"Valor Euros\"=dword:3\n",
       5, std::nullopt},
      {"a text with something after it is no value",
       "[Software\\Trevalk\\Monvirta]\n\"Valor Euros\"=sz:\"1\" \n", std::nullopt, std::nullopt},
  };
  // The same store reads file after file, so it must go back to the disk on each Read and not
  // answer from an earlier case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    WriteFileText(c.file);
    const PositionAndAmounts read = store.Read();
    EXPECT_EQ(read.x, c.x);
    EXPECT_EQ(read.y, c.y);
    EXPECT_EQ(read.euro_text, c.euro_text);
  }
}

TEST_F(SettingsFileTest, KeepsOtherSectionsUnknownTypesAndAwkwardTextsAcrossRewrites) {
  WriteFileText(
      "# hand-edited\r\n"
      "[Software\\Other]\r\n"
      "\"Kept\"=hex:ff\r\n"
      "[Software\\Trevalk\\Monvirta]\r\n"
      "this line means nothing\r\n"
      "\"posicion x\"=dword:7\r\n"
      "\"Binary\"=hex:01\r\n");
  EXPECT_EQ(store.Read().x, 7) << "value names compare without case";
  // Holds the characters that have a meaning in the file format: quotes, a backslash, both line
  // end characters, an equals sign and a bracket.
  const std::string awkward = "a \"quoted\" \\ back\nslash\r=end ]";
  store.Write({.x = 8, .y = 9, .euro_text = awkward});

  // A rewrite normalises the file: line ends become plain newlines, the old comment gives way to
  // the program's own, and the meaningless line is dropped. The existing X keeps its place but
  // takes the program's spelling, unknown types stay as they were, and values that are new to the
  // section follow at its end.
  EXPECT_EQ(FileText(),
            "# Monvirta settings, rewritten by the program.\n"
            "\n"
            "[Software\\Other]\n"
            "\"Kept\"=hex:ff\n"
            "\n"
            "[Software\\Trevalk\\Monvirta]\n"
            "\"Posicion X\"=dword:8\n"
            "\"Binary\"=hex:01\n"
            "\"Posicion Y\"=dword:9\n"
            // One escaped line, so that nothing of it can pass for a section or a value.
            "\"Valor Euros\"=sz:\"a \\\"quoted\\\" \\\\ back\\nslash\\r=end ]\"\n"
            "\"Valor Ptas\"=sz:\"\"\n");
  const PositionAndAmounts read = store.Read();
  EXPECT_EQ(read.x, 8);
  EXPECT_EQ(read.euro_text, awkward);
}

// Lowers the largest file this process may write, as a full disk would, for one scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // The old limits are read first, since both the lowered limit and the destructor build on
    // them.
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of being killed
    rlimit limit = saved_;
    // Only the soft limit drops. The hard limit stays, so an unprivileged process may raise the
    // soft one again afterwards.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_handler_);
  }
  // A copy would restore the limit and the handler a second time, possibly in the middle of
  // another scope.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_handler_;
};

// The file is written whole or not at all, so a failure leaves every value as it was and
// names the first value of the writing.
TEST_F(SettingsFileTest, AWriteThatCannotCompleteLeavesTheOldFileWhole) {
  store.Write({.x = 1, .y = 2, .euro_text = "10"});
  const std::string before = FileText();
  {
    // Leaves room for the old contents and 16 bytes more, so a file of the usual size would fit
    // but one with 4096 digits cannot.
    FileSizeLimit limit(before.size() + 16);
    EXPECT_EQ(
        ErrorOf([&] { store.Write({.euro_text = "20", .peseta_text = std::string(4096, '9')}); }),
        "Failed to set data for 'Valor Euros'");
    // With a position given, Y is the first value of the writing, so the message names it although
    // the long text is what does not fit.
    EXPECT_EQ(
        ErrorOf([&] {
          store.Write({.x = 3, .y = 4, .euro_text = "", .peseta_text = std::string(4096, '9')});
        }),
        "Failed to set data for 'Posicion Y'");
  }
  EXPECT_EQ(FileText(), before);
  // A leftover from the failed attempts would appear as a second entry beside the settings file.
  for (const auto& entry : std::filesystem::directory_iterator(SettingsFile().parent_path())) {
    EXPECT_EQ(entry.path().filename(), "Monvirta.conf") << "temporary file left behind";
  }
}

TEST_F(SettingsFileTest, AnUnusableDirectoryFailsTheWrites) {
  // A plain file takes the name the directory needs, so nothing can be created below it.
  std::ofstream(home() / "Trevalk") << "not a directory";
  // What the converter's close handler meets: the first write names "Posicion Y", or the
  // euros where the position is left as stored.
  EXPECT_EQ(
      ErrorOf([&] { store.Write({.x = 1, .y = 2, .euro_text = "10", .peseta_text = "1.664"}); }),
      "Failed to set data for 'Posicion Y'");
  EXPECT_EQ(ErrorOf([&] { store.Write({.euro_text = "10", .peseta_text = "1.664"}); }),
            "Failed to set data for 'Valor Euros'");
  // Reading under the same conditions does not throw; it finds no position.
  EXPECT_FALSE(store.Read().x);
}

TEST_F(SettingsFileTest, StoringTheValuesAloneKeepsTheStoredPosition) {
  store.Write({.x = -15, .y = 300});
  // Leaves x and y unset, which means "do not touch" and not "clear": -15 and 300 must still be in
  // the file.
  store.Write({.euro_text = "10", .peseta_text = "1.664"});
  EXPECT_EQ(FileText(),
            "# Monvirta settings, rewritten by the program.\n"
            "\n"
            "[Software\\Trevalk\\Monvirta]\n"
            "\"Posicion Y\"=dword:300\n"
            "\"Posicion X\"=dword:-15\n"
            "\"Valor Euros\"=sz:\"10\"\n"
            "\"Valor Ptas\"=sz:\"1.664\"\n");
}

}  // namespace
}  // namespace monvirta
