// The converter's window-manager states on X11 desktops: always on top, and as a tool
// window out of the taskbar and the pager. Both do nothing on other platforms.
#pragma once

#include <QWidget>

namespace monvirta::qt {

// Adds _NET_WM_STATE_ABOVE, _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER to a
// window that is about to be mapped, and takes away a _NET_WM_STATE_HIDDEN left from its
// minimised past. Qt keeps these when it adds its own states at the mapping.
void MarkStatesBeforeMap(QWidget& window);

// Puts a window that the window manager holds (shown, or minimised by it) onto the taskbar
// as an ordinary window, or takes it off again as the tool window Qt made it, without
// mapping it again: its type, the window it is transient for and its two skip states
// change in place, which the window manager and the taskbar follow. Off the taskbar it is
// asked to be on top again as well. A window about to be mapped gets the change once the
// window manager has taken it.
void SetOnTaskbar(QWidget& window, bool on_taskbar);

}  // namespace monvirta::qt
