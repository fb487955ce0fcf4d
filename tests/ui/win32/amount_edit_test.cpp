// The amount field on a bare parent window: its changed event and the way an error in a
// nested changed handler reaches the code that assigned the text.
#include "ui/win32/amount_edit.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "platform/win32/owners.h"
#include "ui/win32/handler_errors.h"

namespace monvirta::win32 {
namespace {

int changes = 0;
bool fail_on_change = false;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE) {
    try {
      ++changes;
      if (fail_on_change) throw std::runtime_error("cambio fallido");
    } catch (...) {
      ReportHandlerError(window, std::current_exception());
    }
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
    changes = 0;
    fail_on_change = false;
  }

  ScopedWindow parent = CreateParent();
  NoEvents events;
  AmountEdit field{parent.get(), 1, "Euros", {4, 4, 104, 24}, nullptr, 1, events};
};

TEST_F(AmountEditTest, AssigningADifferentTextRaisesTheChangedEventBeforeReturning) {
  field.SetText("12,5");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(field.Text(), "12,5");
  field.SetText("12,5");
  EXPECT_EQ(changes, 1);  // an equal text changes nothing
  field.SetText("ñ€");
  EXPECT_EQ(field.Text(), "ñ€");
}

TEST_F(AmountEditTest, CaretAtEndLeavesNothingSelected) {
  field.SetText("1234");
  field.SelectAll();
  field.SetCaretAtEnd();
  EXPECT_EQ(SendMessageW(field.Handle(), EM_GETSEL, 0, 0), MAKELONG(4, 4));
}

TEST_F(AmountEditTest, AnErrorInTheNestedChangedHandlerIsThrownByTheAssignment) {
  fail_on_change = true;
  EXPECT_THROW(field.SetText("1"), std::runtime_error);
  fail_on_change = false;
  EXPECT_NO_THROW(field.SetText("2"));  // nothing kept from the earlier failure
}

}  // namespace
}  // namespace monvirta::win32
