// What a screen reader is given for a control whose window text and label do not name it:
// the system's own accessible object for the control, answering a name of the program's.
#pragma once

#include <windows.h>

#include <string>

namespace monvirta::win32 {

// The answer to the control's WM_GETOBJECT for its client object (`flags` is the message's
// wparam), or 0 when it cannot be made, so that the system answers as it would have.
LRESULT AnswerAccessibleWithName(HWND control, WPARAM flags, const std::wstring& name);

}  // namespace monvirta::win32
