/*
 * Checks the Linux form of SettingsKey, which keeps registry-like keys and typed values in one
 * text file below a temporary config home. The file is the state that the accessors share: a test
 * writes through one accessor or plants text by hand, then compares the file or reads it through
 * another accessor. Reads and writes that fail throw SettingsKeyError, whose exact message is
 * compared, while opens and deletes report false. The last tests go through the position store,
 * which sits on top of SettingsKey.
 */
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>

#include "platform/settings_key.h"
#include "platform/user_files_linux.h"
#include "temp_config_home.h"
#include "ui/common/position_and_amounts_store.h"

namespace monvirta {
namespace {

// Doubles as the bracketed section header in the file.
constexpr std::string_view kKey = "Software\\Trevalk\\Monvirta";

class RegistryLinux : public TempConfigHome {
 protected:
  std::filesystem::path SettingsFile() const { return home() / "Trevalk" / "Monvirta.conf"; }
  // The placeholder makes a missing file show up as a plain text mismatch.
  std::string FileText() const { return ReadWholeFile(SettingsFile()).value_or("<missing>"); }
  void WriteFileText(const std::string& text) const {
    // An ofstream does not make directories, so the parent has to exist first.
    std::filesystem::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << text;
  }
  // Turns the outcome into text, so one comparison checks both that the action threw and what it
  // said. Other exception types pass through and fail the test.
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const SettingsKeyError& error) {
      return error.what();
    }
    return "<no error>";
  }
};

TEST_F(RegistryLinux, StoresTheFourValuesWithTheirTypesInTheUserConfigFile) {
  {
    SettingsKey registry;
    ASSERT_TRUE(registry.OpenKey(kKey, /*create=*/true));
    registry.WriteInteger("Posicion Y", -40);
    // The largest 32-bit signed value; together with -40 it covers both signs.
    registry.WriteInteger("Posicion X", 2147483647);
    registry.WriteString("Valor Euros", "10");
    registry.WriteString("Valor Ptas", "1.664");
  }
  // Values appear in the order they were written, Y before X, and integers as signed decimal, so
  // -40 stays "-40" rather than turning into hexadecimal.
  EXPECT_EQ(FileText(),
            "# Monvirta settings, rewritten by the program.\n"
            "\n"
            "[Software\\Trevalk\\Monvirta]\n"
            "\"Posicion Y\"=dword:-40\n"
            "\"Posicion X\"=dword:2147483647\n"
            "\"Valor Euros\"=sz:\"10\"\n"
            "\"Valor Ptas\"=sz:\"1.664\"\n");

  SettingsKey reader;
  ASSERT_TRUE(reader.OpenKey(kKey, /*create=*/false));
  EXPECT_EQ(reader.ReadInteger("Posicion X"), 2147483647);
  EXPECT_EQ(reader.ReadInteger("Posicion Y"), -40);
}

TEST_F(RegistryLinux, OpeningWithoutCreateFindsNothingAndCreatesNothing) {
  SettingsKey registry;
  EXPECT_FALSE(registry.OpenKey(kKey, /*create=*/false));
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  EXPECT_TRUE(registry.OpenKey(kKey, /*create=*/true));
  // Creating the key writes the file at once, before any value is set.
  EXPECT_TRUE(std::filesystem::exists(SettingsFile()));
  SettingsKey other;
  EXPECT_TRUE(other.OpenKey("\\software\\trevalk\\MONVIRTA", /*create=*/false))
      << "key paths compare without case and without the leading backslash";
}

TEST_F(RegistryLinux, TheMachineWideRootDoesNotExistHere) {
  SettingsKey registry(SettingsRoot::LocalMachine);
  // Even with create set, this root cannot be opened, and the write below then fails as on an
  // accessor without a key.
  EXPECT_FALSE(registry.OpenKey("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", true));
  EXPECT_EQ(ErrorOf([&] { registry.WriteString("/usr/bin/monvirta", "x"); }),
            "Failed to set data for '/usr/bin/monvirta'");
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

// Whatever is stored under a name, only a 4-byte integer reads back.
TEST_F(RegistryLinux, ReadIntegerRefusesAnythingButAnInteger) {
  // Planted by hand because WriteInteger and WriteString could not produce these lines. 4294967296
  // is 2^32, one more than 32 bits can hold.
  WriteFileText(
      "[Software\\Trevalk\\Monvirta]\n"
      "\"Short text\"=sz:\"10\"\n"
      "\"Long text\"=sz:\"1.664\"\n"
      "\"Binary\"=hex:01,00,00,00\n"
      "\"Garbled\"=dword:12abc\n"
      "\"Too big\"=dword:4294967296\n");
  SettingsKey registry;
  ASSERT_TRUE(registry.OpenKey(kKey, false));
  // The message depends on the size first. "10" with its NUL takes 3 bytes and the binary value 4,
  // so both fit an integer and fail on the type; "1.664" takes 6 and fails as unreadable.
  // Malformed, oversized and missing numbers fail as unreadable too.
  const struct {
    const char* name;
    const char* error;
  } cases[] = {
      {"Short text", "Invalid data type for 'Short text'"},  // fits 4 bytes with its NUL
      {"Long text", "Failed to get data for 'Long text'"},   // does not fit
      {"Binary", "Invalid data type for 'Binary'"},
      {"Garbled", "Failed to get data for 'Garbled'"},
      {"Too big", "Failed to get data for 'Too big'"},
      {"Missing", "Failed to get data for 'Missing'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger(c.name); }), c.error) << c.name;
  }
  SettingsKey unopened;
  EXPECT_EQ(ErrorOf([&] { unopened.ReadInteger("Posicion X"); }),
            "Failed to get data for 'Posicion X'");
  EXPECT_EQ(ErrorOf([&] { unopened.WriteInteger("Posicion X", 1); }),
            "Failed to set data for 'Posicion X'");
}

TEST_F(RegistryLinux, KeepsOtherKeysUnknownTypesAndAwkwardTextsAcrossRewrites) {
  // Holds what a hand edit may leave: CRLF line ends, another key, a type that the accessor does
  // not write, a line without meaning and a name in lower case.
  WriteFileText(
      "# hand-edited\r\n"
      "[Software\\Other]\r\n"
      "\"Kept\"=hex:ff\r\n"
      "[Software\\Trevalk\\Monvirta]\r\n"
      "this line means nothing\r\n"
      "\"posicion x\"=dword:7\r\n");
  // Quote, backslash, line feed and carriage return need escaping; "=" and "]" have a meaning in
  // the file but are harmless inside quotes.
  const std::string awkward = "a \"quoted\" \\ back\nslash\r=end ]";
  SettingsKey registry;
  ASSERT_TRUE(registry.OpenKey(kKey, false));
  EXPECT_EQ(registry.ReadInteger("Posicion X"), 7) << "value names compare without case";
  registry.WriteString("Valor Euros", awkward);
  // Must update the value stored as "posicion x"; the reader below expects 8, not the old 7.
  registry.WriteInteger("Posicion X", 8);

  // Taken before the delete further down, so the last check can still find the awkward value in
  // it.
  const std::string text = FileText();
  // The rewrite turns CRLF into plain line feeds and carries the unknown hex value over unchanged,
  // but drops the meaningless line.
  EXPECT_NE(text.find("[Software\\Other]\n\"Kept\"=hex:ff\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("this line"), std::string::npos);
  SettingsKey reader;
  ASSERT_TRUE(reader.OpenKey(kKey, false));
  EXPECT_EQ(reader.ReadInteger("Posicion X"), 8);
  EXPECT_TRUE(reader.ValueExists("Valor Euros"));
  EXPECT_TRUE(reader.DeleteValue("Valor Euros"));
  EXPECT_FALSE(reader.DeleteValue("Valor Euros"));
  EXPECT_FALSE(reader.ValueExists("Valor Euros"));
  // The awkward text is one escaped line, so nothing of it can pass for a key or a value.
  EXPECT_NE(text.find("\n\"Valor Euros\"=sz:\"a \\\"quoted\\\" \\\\ back\\nslash\\r=end ]\"\n"),
            std::string::npos)
      << text;
}

TEST_F(RegistryLinux, AReadOnlyKeyRefusesWrites) {
  SettingsKey writer;
  ASSERT_TRUE(writer.OpenKey(kKey, true));
  writer.WriteInteger("Posicion X", 3);
  SettingsKey registry;
  ASSERT_TRUE(registry.OpenKeyReadOnly(kKey));
  EXPECT_EQ(registry.ReadInteger("Posicion X"), 3);
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("Posicion X", 4); }),
            "Failed to set data for 'Posicion X'");
  // A refused delete reports false, whereas a refused write throws.
  EXPECT_FALSE(registry.DeleteValue("Posicion X"));
  // A read-only open does not make a missing key.
  EXPECT_FALSE(SettingsKey().OpenKeyReadOnly("Software\\Nowhere"));
}

// Lowers the largest file this process may write, as a full disk would, for one scope.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of being killed
    rlimit limit = saved_;
    // Only the soft limit drops. The hard limit stays, so the destructor may raise the soft one
    // again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back before the signal handler; the other way round, a write in between could
    // still kill the process.
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t previous_handler_;
};

TEST_F(RegistryLinux, AWriteThatCannotCompleteLeavesTheOldFileWhole) {
  SettingsKey registry;
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteString("Valor Euros", "10");
  const std::string before = FileText();
  {
    // Leaves room for the old text and 16 bytes more. The new text needs over 4096 more, so it
    // cannot be written in full.
    FileSizeLimit limit(before.size() + 16);
    EXPECT_EQ(ErrorOf([&] { registry.WriteString("Valor Ptas", std::string(4096, '9')); }),
              "Failed to set data for 'Valor Ptas'");
  }
  EXPECT_EQ(FileText(), before);
  // The settings file must be the only entry left in the directory after the failure.
  for (const auto& entry : std::filesystem::directory_iterator(SettingsFile().parent_path())) {
    EXPECT_EQ(entry.path().filename(), "Monvirta.conf") << "temporary file left behind";
  }
}

TEST_F(RegistryLinux, AnUnusableDirectoryFailsTheOpenAndTheWrites) {
  // A plain file takes the name that the settings directory needs, so the directory cannot be
  // made, not even by root.
  std::ofstream(home() / "Trevalk") << "not a directory";
  SettingsKey registry;
  EXPECT_FALSE(registry.OpenKey(kKey, /*create=*/true));
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("Posicion Y", 1); }),
            "Failed to set data for 'Posicion Y'");
  // What the converter's close handler meets: the first write names "Posicion Y".
  EXPECT_EQ(ErrorOf([&] {
              StorePositionAndValues(registry, {1, 2}, "10", "1.664");
            }),
            "Failed to set data for 'Posicion Y'");
}

TEST_F(RegistryLinux, ThePositionStoreRoundTripsThroughTheFile) {
  // Neither accessor is opened here: the store functions have to open the key themselves.
  SettingsKey writer;
  StorePositionAndValues(writer, {-15, 300}, "10", "1.664");
  SettingsKey reader;
  const StoredPosition stored = ReadStoredPosition(reader);
  EXPECT_EQ(stored.x, -15);
  EXPECT_EQ(stored.y, 300);

  WriteFileText("[Software\\Trevalk\\Monvirta]\n\"Posicion X\"=sz:\"5\"\n\"Posicion Y\"=dword:9\n");
  // The same reader has to notice that the file was replaced since its last read.
  const StoredPosition mistyped = ReadStoredPosition(reader);
  EXPECT_FALSE(mistyped.x.has_value());
  EXPECT_FALSE(mistyped.y.has_value()) << "a bad X leaves Y unread";
}

TEST_F(RegistryLinux, StoringTheValuesAloneKeepsTheStoredPosition) {
  SettingsKey registry;
  StorePositionAndValues(registry, {-15, 300}, "", "");
  // Replaces the two empty texts in place, so the four lines keep the order of the first store.
  StoreValues(registry, "10", "1.664");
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
