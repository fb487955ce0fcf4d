// The real monvirta.exe started with a command line, as from a shortcut or the Run box:
// --help, --version and an unknown option each answer in a message box, read here from
// outside and closed with Return as a user closes it, and the exit code tells the outcome.
#include "ui/common/command_line.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "tests/ui/win32/window_driver.h"
#include "ui/common/texts.h"

namespace monvirta::win32 {
namespace {

constexpr DWORD kBoxWaitMs = 30000;

// monvirta.exe of the same build: app/ beside tests/ui/win32/.
std::wstring ProgramPath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring own(path, length);
  own.erase(own.find_last_of(L"\\/"));  // tests/ui/win32
  own.erase(own.find_last_of(L"\\/"));  // tests/ui
  own.erase(own.find_last_of(L"\\/"));  // tests
  own.erase(own.find_last_of(L"\\/"));  // the build
  return own + L"\\app\\monvirta.exe";
}

struct BoxSearch {
  DWORD process_id;
  HWND box = nullptr;
};

BOOL CALLBACK KeepProcessBox(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<BoxSearch*>(param);
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  wchar_t class_name[16];
  GetClassNameW(window, class_name, 16);
  if (process_id == search.process_id && IsWindowVisible(window) &&
      std::wstring(class_name) == L"#32770") {
    search.box = window;
    return FALSE;
  }
  return TRUE;
}

struct BoxRun {
  bool box_shown = false;
  std::wstring caption;
  std::wstring text;
  DWORD exit_code = STILL_ACTIVE;
};

// Starts the program with `arguments`, waits for its message box, reads it, presses
// Return on it and waits for the program to end.
BoxRun RunWithBox(const std::wstring& arguments) {
  std::wstring command_line = L"\"" + ProgramPath() + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  BoxRun run;
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    ADD_FAILURE() << "could not start " << Utf8(command_line);
    return run;
  }
  const ScopedKernelHandle process(started.hProcess);
  const ScopedKernelHandle thread(started.hThread);
  BoxSearch search{started.dwProcessId};
  for (DWORD waited = 0; waited < kBoxWaitMs && !search.box; waited += 100) {
    EnumWindows(KeepProcessBox, reinterpret_cast<LPARAM>(&search));
    if (!search.box && WaitForSingleObject(process.get(), 100) == WAIT_OBJECT_0) break;
  }
  if (search.box) {
    run.box_shown = true;
    wchar_t caption[64] = L"";
    GetWindowTextW(search.box, caption, 64);
    run.caption = caption;
    run.text = testing::MessageBoxText(search.box);
    // Return goes to the box's focused button, through the box's own message loop.
    GUITHREADINFO focus{};
    focus.cbSize = sizeof focus;
    GetGUIThreadInfo(GetWindowThreadProcessId(search.box, nullptr), &focus);
    PostMessageW(focus.hwndFocus ? focus.hwndFocus : search.box, WM_KEYDOWN, VK_RETURN, 0);
    PostMessageW(focus.hwndFocus ? focus.hwndFocus : search.box, WM_KEYUP, VK_RETURN, 0);
  }
  if (WaitForSingleObject(process.get(), kBoxWaitMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.get(), 99);
    WaitForSingleObject(process.get(), INFINITE);
  }
  GetExitCodeProcess(process.get(), &run.exit_code);
  return run;
}

// The shared text as its box shows it: lines, without the last line end.
std::string Shown(std::string text) {
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

TEST(CommandLineTest, EachRequestAnswersInABoxClosedByReturn) {
  struct Case {
    const wchar_t* arguments;
    const char* argument_utf8;
    DWORD exit_code;
  };
  const Case cases[] = {
      {L"--help", "--help", 0},
      {L"--version", "--version", 0},
      {L"--bogus", "--bogus", kUsageErrorStatus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument_utf8);
    const std::string_view args[] = {c.argument_utf8};
    const CommandLineRequest expected = ReadCommandLine(args, ProgramKind::kWindows);
    const BoxRun run = RunWithBox(c.arguments);
    ASSERT_TRUE(run.box_shown) << "no message box appeared";
    EXPECT_EQ(Utf8(run.caption), texts::kWindowCaption);
    EXPECT_EQ(Utf8(run.text), Shown(expected.text));
    EXPECT_EQ(run.exit_code, c.exit_code);
  }
}

}  // namespace
}  // namespace monvirta::win32
