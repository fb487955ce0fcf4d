#include "ui/qt/taskbar_hint.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace monvirta::qt {
namespace {

// xcb replies are malloc'd and freed with free().
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name),
      nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

void MarkSkipTaskbar(QWidget& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t net_wm_state = Atom(connection, "_NET_WM_STATE");

  // Only the states not there yet, since a window that was hidden may still carry them.
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> current(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, net_wm_state, XCB_ATOM_ATOM, 0, 64),
      nullptr));
  const auto* present =
      current ? static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get())) : nullptr;
  const int present_count = current ? xcb_get_property_value_length(current.get()) / 4 : 0;
  std::vector<xcb_atom_t> missing;
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t state = Atom(connection, name);
    if (std::find(present, present + present_count, state) == present + present_count) {
      missing.push_back(state);
    }
  }
  if (missing.empty()) return;
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, net_wm_state, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(missing.size()), missing.data());
  xcb_flush(connection);
}

}  // namespace monvirta::qt
