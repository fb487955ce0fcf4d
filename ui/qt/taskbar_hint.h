// Keeps the tool window out of the taskbar and the pager on X11 desktops.
#pragma once

#include <QWidget>

namespace monvirta::qt {

// Adds _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER to a window that is about to
// be mapped; Qt keeps these when it adds its own states at the mapping. Does nothing on
// other platforms.
void MarkSkipTaskbar(QWidget& window);

}  // namespace monvirta::qt
