// The Qt platform chosen from the session's environment, before Qt starts.
#include "ui/qt/desktop_session.h"

#include <gtest/gtest.h>

namespace monvirta::qt {
namespace {

// The environment is handed in as a plain struct, so no real session is touched.
TEST(PlatformForSession, AWaylandSessionRunsThroughXWaylandWhenItCanAndNativelyOtherwise) {
  struct Case {
    const char* name;
    SessionEnvironment session;
    std::optional<std::string_view> platform;
  };
  // Read together, the rows fix an order of precedence. A set qt_qpa_platform gives nullopt
  // whatever else is there. Otherwise either sign of Wayland, its display or the session type,
  // gives "xcb" when display is set and "wayland" when it is not. The designated initialisers must
  // follow the struct's field order, and fields left out keep their defaults.
  const Case cases[] = {
      {"X11 session", {.xdg_session_type = "x11", .display = ":0"}, std::nullopt},
      {"nothing known", {}, std::nullopt},
      {"Wayland with XWayland",
       {.wayland_display = "wayland-0", .xdg_session_type = "wayland", .display = ":1"},
       "xcb"},
      {"Wayland display alone, with XWayland",
       {.wayland_display = "wayland-0", .display = ":1"},
       "xcb"},
      {"Wayland session type alone, with XWayland",
       {.xdg_session_type = "wayland", .display = ":1"},
       "xcb"},
      {"Wayland without XWayland", {.wayland_display = "wayland-0"}, "wayland"},
      {"the user's choice stands",
       {.qt_qpa_platform = "wayland", .wayland_display = "wayland-0", .display = ":1"},
       std::nullopt},
      {"the user's choice stands on X11 too",
       {.qt_qpa_platform = "offscreen", .display = ":0"},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlatformForSession(c.session), c.platform);
  }
}

}  // namespace
}  // namespace monvirta::qt
