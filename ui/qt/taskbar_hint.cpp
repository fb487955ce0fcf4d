#include "ui/qt/taskbar_hint.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iterator>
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

// The two states that keep a window out of the taskbar and the pager.
constexpr std::array<const char*, 2> kOutOfTaskbar{"_NET_WM_STATE_SKIP_TASKBAR",
                                                   "_NET_WM_STATE_SKIP_PAGER"};

}  // namespace

void MarkStatesBeforeMap(QWidget& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t net_wm_state = Atom(connection, "_NET_WM_STATE");

  // A window that was hidden may still carry its old states: those wanted stay once, and
  // the minimised one goes, which would have it taken for minimised again once mapped.
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> current(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, net_wm_state, XCB_ATOM_ATOM, 0, 64),
      nullptr));
  const auto* present =
      current ? static_cast<const xcb_atom_t*>(xcb_get_property_value(current.get())) : nullptr;
  const int present_count = current ? xcb_get_property_value_length(current.get()) / 4 : 0;
  const xcb_atom_t hidden = Atom(connection, "_NET_WM_STATE_HIDDEN");
  std::vector<xcb_atom_t> states;
  std::remove_copy(present, present + present_count, std::back_inserter(states), hidden);
  for (const char* name : {"_NET_WM_STATE_ABOVE", kOutOfTaskbar[0], kOutOfTaskbar[1]}) {
    const xcb_atom_t state = Atom(connection, name);
    if (std::find(states.begin(), states.end(), state) == states.end()) states.push_back(state);
  }
  if (std::equal(states.begin(), states.end(), present, present + present_count)) return;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, net_wm_state, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(states.size()), states.data());
  xcb_flush(connection);
}

void SetOnTaskbar(QWidget& window, bool on_taskbar) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return;
  const auto id = static_cast<xcb_window_t>(window.winId());

  // A tool window is a utility transient for the program's leader window, which taskbars
  // leave out; on the taskbar it is an ordinary window of its own.
  const xcb_atom_t window_type = Atom(connection, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t normal = Atom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
  const std::array<xcb_atom_t, 2> tool{Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY"), normal};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, window_type, XCB_ATOM_ATOM, 32,
                      on_taskbar ? 1 : 2, on_taskbar ? &normal : tool.data());
  if (on_taskbar) {
    xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
  } else {
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> leader(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, id, Atom(connection, "WM_CLIENT_LEADER"),
                         XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (leader && xcb_get_property_value_length(leader.get()) == 4) {
      xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                          XCB_ATOM_WINDOW, 32, 1, xcb_get_property_value(leader.get()));
    }
  }

  // The states of a window the window manager holds change by a message to the root, two
  // at a time; back off the taskbar it is on top again too, which a window manager may
  // have dropped while the window was hidden.
  const auto change_states = [&](uint32_t action, xcb_atom_t first, xcb_atom_t second) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = Atom(connection, "_NET_WM_STATE");
    constexpr uint32_t kFromApplication = 1;
    message.data.data32[0] = action;
    message.data.data32[1] = first;
    message.data.data32[2] = second;
    message.data.data32[3] = kFromApplication;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
  };
  constexpr uint32_t kRemove = 0;
  constexpr uint32_t kAdd = 1;
  change_states(on_taskbar ? kRemove : kAdd, Atom(connection, kOutOfTaskbar[0]),
                Atom(connection, kOutOfTaskbar[1]));
  if (!on_taskbar) change_states(kAdd, Atom(connection, "_NET_WM_STATE_ABOVE"), XCB_ATOM_NONE);
  xcb_flush(connection);
}

}  // namespace monvirta::qt
