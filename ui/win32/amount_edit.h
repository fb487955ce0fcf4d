// An amount field over a flat single-line EDIT control.
//
// Its flat single-line edge, in the system's window-frame colour, is the control's own
// non-client area, so that the text is laid out inside it. Screen readers get the field's
// name from the field itself, as its label is only a symbol.
//
// The changed event is the control's EN_CHANGE, which the system sends to the parent
// window synchronously, also while the program assigns a text: the parent asks
// ShowingText to tell that one from the user's edits. The control's window
// procedure is replaced (a plain subclass, which needs no common-controls library) so that
// the window sees typed characters, focus arrivals and context-menu requests before the
// control does.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/com.h"
#include "ui/common/amount_field.h"
#include "ui/common/converter_behaviour.h"

namespace monvirta::win32 {

class AmountEdit;

// What the window that holds the fields is told. Handlers may change `character`.
class AmountEditEvents {
 public:
  virtual void FieldKeyDown(AmountEdit& field, WORD& key) = 0;
  virtual void FieldKeyPress(AmountEdit& field, wchar_t& character) = 0;
  // The field got the keyboard focus; `pressed` is the mouse button whose press put it
  // there, nullopt when no button did.
  virtual void FieldFocused(AmountEdit& field, std::optional<MouseButton> pressed) = 0;
  // screen_point as in WM_CONTEXTMENU: (-1, -1) when the keyboard asked.
  virtual void FieldContextMenu(AmountEdit& field, LPARAM screen_point) = 0;

 protected:
  ~AmountEditEvents() = default;
};

class AmountEdit final : public AmountField {
 public:
  // The control is a child of `parent`, made at `place` (client pixels) with `font` and an
  // edge `border_width` pixels wide, and is destroyed with it.
  AmountEdit(HWND parent, int control_id, std::string_view accessible_name, RECT place, HFONT font,
             int border_width, AmountEditEvents& events);
  AmountEdit(const AmountEdit&) = delete;
  AmountEdit& operator=(const AmountEdit&) = delete;

  HWND Handle() const { return edit_; }

  std::string Text() const override;
  void SetText(std::string_view text) override;
  // True while SetText assigns the text: the EN_CHANGE then is the program's, not an edit.
  bool ShowingText() const { return showing_text_; }
  void SetHint(std::string_view hint) override;
  void SetCaretAtEnd() override;
  void SelectAll();
  // Shows the hint from now on in `tooltip`, a tooltip control owned by the parent.
  void ShowHintIn(HWND tooltip);
  // The edge's width in pixels, for the monitor's DPI; the control keeps its outer place.
  void SetBorderWidth(int pixels);

 private:
  static LRESULT CALLBACK SubclassProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT CallControl(UINT message, WPARAM wparam, LPARAM lparam);
  void PaintBorder();

  HWND edit_;
  WNDPROC control_procedure_ = nullptr;
  // Null until the first hover makes the tooltip.
  HWND tooltip_ = nullptr;
  AmountEditEvents& events_;
  std::wstring accessible_name_;
  std::wstring hint_;
  std::optional<MouseButton> button_going_down_;
  int border_width_;
  bool showing_text_ = false;
  // Set up on the first accessibility question, which needs it; most runs are never asked.
  std::optional<ComApartment> com_apartment_;
};

}  // namespace monvirta::win32
