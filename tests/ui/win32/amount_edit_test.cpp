// The amount field on a bare parent window: a text the program shows raises EN_CHANGE with
// the field saying it is showing it, and the user's typing raises it without.
#include "ui/win32/amount_edit.h"

#include <gtest/gtest.h>

#include "platform/win32/owners.h"

namespace monvirta::win32 {
namespace {

// The field under test, and its EN_CHANGE notifications: those raised while it showed a text
// and those of the user.
const AmountEdit* watched = nullptr;
int shown_changes = 0;
int user_changes = 0;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE && watched) {
    ++(watched->ShowingText() ? shown_changes : user_changes);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

class NoEvents : public AmountEditEvents {
  void FieldKeyDown(AmountEdit&, WORD&) override {}
  void FieldKeyPress(AmountEdit&, wchar_t&) override {}
  void FieldFocused(AmountEdit&, std::optional<MouseButton>) override {}
  void FieldContextMenu(AmountEdit&, LPARAM) override {}
};

class AmountEditTest : public ::testing::Test {
 protected:
  static ScopedWindow CreateParent() {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = ParentProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"AmountEditTestParent";
    RegisterClassW(&window_class);
    return ScopedWindow(CreateWindowExW(0, L"AmountEditTestParent", L"", WS_OVERLAPPEDWINDOW, 0, 0,
                                        200, 100, nullptr, nullptr, window_class.hInstance,
                                        nullptr));
  }
  void SetUp() override {
    watched = &field;
    shown_changes = 0;
    user_changes = 0;
  }
  void TearDown() override { watched = nullptr; }

  ScopedWindow parent = CreateParent();
  NoEvents events;
  AmountEdit field{parent.get(), 1, "Euros", {4, 4, 104, 24}, nullptr, 1, events};
};

TEST_F(AmountEditTest, AShownTextIsToldFromTheUsersEdits) {
  field.SetText("12,5");
  EXPECT_EQ(field.Text(), "12,5");
  EXPECT_EQ(shown_changes, 1);
  EXPECT_EQ(user_changes, 0);
  EXPECT_FALSE(field.ShowingText());
  field.SetCaretAtEnd();
  SendMessageW(field.Handle(), WM_CHAR, L'3', 0);
  EXPECT_EQ(field.Text(), "12,53");
  EXPECT_EQ(user_changes, 1);
  EXPECT_EQ(shown_changes, 1);
  field.SetText("ñ€");
  EXPECT_EQ(field.Text(), "ñ€");
  EXPECT_EQ(user_changes, 1);
}

TEST_F(AmountEditTest, CaretAtEndLeavesNothingSelected) {
  field.SetText("1234");
  field.SelectAll();
  field.SetCaretAtEnd();
  EXPECT_EQ(SendMessageW(field.Handle(), EM_GETSEL, 0, 0), MAKELONG(4, 4));
}

}  // namespace
}  // namespace monvirta::win32
