/*
 * Wraps an EDIT control by replacing its window procedure. SubclassProc finds the object through
 * the control's user data, and HandleMessage reports keys, focus and context-menu requests to the
 * events object, while CallControl runs the control's former procedure. A mouse press is
 * remembered in button_going_down_ just long enough for the WM_SETFOCUS nested inside it to read.
 * The layout and the painting of the edge both use border_width_, so the room kept and the lines
 * drawn agree.
 */
#include "ui/win32/amount_edit.h"

#include "platform/win32/owners.h"
#include "platform/win32/utf16.h"
#include "ui/win32/controls.h"
#include "ui/win32/handler_errors.h"
#include "ui/win32/named_accessible.h"

namespace monvirta::win32 {

AmountEdit::AmountEdit(HWND parent, int control_id, std::string_view accessible_name, RECT place,
                       HFONT font, int border_width, AmountEditEvents& events)
    : edit_(CreateChildControl(parent, L"EDIT", L"", WS_TABSTOP | ES_AUTOHSCROLL, control_id, place,
                               font)),
      events_(events),
      accessible_name_(Utf16(accessible_name)),
      border_width_(border_width) {
  // Must be stored before the procedure is replaced, because SubclassProc uses this pointer
  // without testing it from its first message on.
  SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  control_procedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
  // The control measured its frame before it was subclassed: once more with the edge.
  SetWindowPos(edit_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string AmountEdit::Text() const {
  return Utf8(WindowText(edit_));
}

void AmountEdit::SetText(std::string_view text) {
  showing_text_ = true;
  SetWindowTextW(edit_, Utf16(text).c_str());
  showing_text_ = false;
}

void AmountEdit::SetHint(std::string_view hint) {
  hint_ = Utf16(hint);
  // Without a tooltip the hint is only stored, and ShowHintIn hands it over later.
  if (tooltip_) UpdateTooltipText(tooltip_, edit_, hint_);
}

void AmountEdit::ShowHintIn(HWND tooltip) {
  tooltip_ = tooltip;
  AddTooltipTool(tooltip_, edit_, hint_);
}

void AmountEdit::SetCaretAtEnd() {
  const int length = GetWindowTextLengthW(edit_);
  SendMessageW(edit_, EM_SETSEL, length, length);
}

void AmountEdit::SelectAll() {
  SendMessageW(edit_, EM_SETSEL, 0, -1);
}

void AmountEdit::SetBorderWidth(int pixels) {
  border_width_ = pixels;
  // The outer size stays the same, so SWP_FRAMECHANGED is needed to force the WM_NCCALCSIZE that
  // reads the new width.
  SetWindowPos(edit_, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AmountEdit::PaintBorder() {
  const WholeWindowDc dc(edit_);
  RECT edge{};
  GetWindowRect(edit_, &edge);
  OffsetRect(&edge, -edge.left, -edge.top);
  // One-pixel frames from the outside in: at width 2, a 100 by 20 control gets a frame at (0, 0,
  // 100, 20) and another at (1, 1, 99, 19). A width of 0 draws nothing.
  for (int ring = 0; ring < border_width_; ++ring) {
    FrameRect(dc.get(), &edge, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&edge, -1, -1);
  }
}

LRESULT CALLBACK AmountEdit::SubclassProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<AmountEdit*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
  return GuardedCall(edit, 0, [&] { return self->HandleMessage(message, wparam, lparam); });
}

LRESULT AmountEdit::CallControl(UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(control_procedure_, edit_, message, wparam, lparam);
}

LRESULT AmountEdit::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN: {
      WORD key = LOWORD(wparam);
      events_.FieldKeyDown(*this, key);
      // A handler that sets the key to 0 swallows it, and any other value goes on to the control
      // in place of the original.
      if (key == 0) return 0;
      wparam = key;
      break;
    }
    case WM_CHAR: {
      wchar_t character = static_cast<wchar_t>(wparam);
      events_.FieldKeyPress(*this, character);
      wparam = character;
      break;
    }
    case WM_LBUTTONDOWN: {
      // The control takes the focus inside its own handling of the click.
      button_going_down_ = MouseButton::Left;
      const LRESULT result = CallControl(message, wparam, lparam);
      button_going_down_.reset();
      return result;
    }
    case WM_RBUTTONDOWN:
      if (GetFocus() != edit_) {
        // SetFocus sends WM_SETFOCUS before it returns, so the button has to be set first and
        // cleared straight after. With the focus already here there is no arrival to report.
        button_going_down_ = MouseButton::Right;
        SetFocus(edit_);
        button_going_down_.reset();
      }
      break;
    case WM_SETFOCUS: {
      // The control goes first, so that a caret or selection set by the handler comes after its
      // own focus handling.
      const LRESULT result = CallControl(message, wparam, lparam);
      events_.FieldFocused(*this, button_going_down_);
      return result;
    }
    case WM_CONTEXTMENU:
      // Never the control's own edit menu.
      events_.FieldContextMenu(*this, lparam);
      return 0;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lparam) == OBJID_CLIENT) {
        if (!com_apartment_) com_apartment_.emplace();
        // A zero answer falls through to the control's own reply.
        if (const LRESULT answer = AnswerAccessibleWithName(edit_, wparam, accessible_name_)) {
          return answer;
        }
      }
      break;
    case WM_NCCALCSIZE: {
      const LRESULT result = CallControl(message, wparam, lparam);
      RECT& client = wparam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0]
                            : *reinterpret_cast<RECT*>(lparam);
      // Taken off what the control left as its client area: at width 2, 100 by 20 becomes 96 by
      // 16.
      InflateRect(&client, -border_width_, -border_width_);
      return result;
    }
    case WM_NCPAINT: {
      const LRESULT result = CallControl(message, wparam, lparam);
      PaintBorder();
      return result;
    }
  }
  return CallControl(message, wparam, lparam);
}

}  // namespace monvirta::win32
