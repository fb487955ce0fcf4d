// Building blocks of the program's windows: child controls, fonts, dialog frames and
// tooltips, each made in one way.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/owners.h"

namespace monvirta::win32 {

// A visible child control of `parent` at `place` (client pixels), with the parent's
// instance and, when `font` is given, that font.
HWND CreateChildControl(HWND parent, const wchar_t* window_class, const wchar_t* text, DWORD style,
                        int id, RECT place, HFONT font = nullptr);

// A font whose characters are `height` pixels high; `weight` as FW_NORMAL or FW_BOLD.
ScopedFont CreatePixelFont(const wchar_t* face, int height, int weight);

// Runs a modal dialog with a frame of `style` and `caption` and no controls: its procedure
// adds them at pixel places in WM_INITDIALOG, which dialog units cannot express. They have
// the common controls' current look (modern_controls.h). Returns what EndDialog was given.
INT_PTR RunEmptyDialog(HINSTANCE instance, HWND owner, std::wstring_view caption, DWORD style,
                       DLGPROC procedure, LPARAM parameter);

// A tooltip control in the common controls' current look, owned by `owner` (and destroyed
// with it); `style` adds to WS_POPUP | TTS_ALWAYSTIP.
HWND CreateTooltip(HWND owner, DWORD style);

// Shows `text` as the tip of the control `tool`, a child of the tooltip's owner; the first
// call adds the tool. The tooltip keeps its own copy of the text.
void AddTooltipTool(HWND tooltip, HWND tool, const std::wstring& text);
void UpdateTooltipText(HWND tooltip, HWND tool, const std::wstring& text);

// A window's whole text, whatever its length.
std::wstring WindowText(HWND window);

}  // namespace monvirta::win32
