// What the converter window's behaviour asks of a toolkit.
//
// A toolkit (Win32, Qt) implements this small interface over its own window, fields,
// status icon and boxes, and forwards its events to ConverterBehaviour
// (ui/common/converter_behaviour.h), which decides what they do. The view only carries out
// what it is told: it holds no rules of its own about commands, keys, clicks or storing.
// Coordinates are the screen's, in the toolkit's own pixels.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/field.h"
#include "core/separators.h"
#include "ui/common/command.h"
#include "ui/common/error_box.h"
#include "ui/common/menu_model.h"
#include "ui/common/window_position.h"

namespace monvirta {

class ConverterView {
 public:
  // The window.
  virtual void HideWindow() = 0;
  // Minimises the window to an ordinary taskbar entry, for a desktop without a status
  // area. False when the toolkit has no such place either: the window stays as it is.
  virtual bool MinimiseToTaskbar() = 0;
  // False where the window has nowhere at all to be minimised to (a page whose browser
  // cannot keep a window on top): "Minimizar" is then not offered and M does nothing.
  virtual bool Minimisable() const { return true; }
  // False where the program could not itself bring back a window minimised to the taskbar
  // (a native Wayland client: the protocol lets a client minimise its window, never restore
  // it, nor tell whether the desktop has a taskbar to restore it from).
  virtual bool TaskbarReachable() const { return true; }
  // Shows the window again, hidden or minimised, in front and active, where it was.
  virtual void ShowWindow() = 0;
  // Closes the window as its close box does; the toolkit then asks
  // ConverterBehaviour::CloseRequested whether the close goes ahead.
  virtual void CloseWindow() = 0;
  // The outer top-left corner and size; a hidden window keeps the place it had.
  virtual Point WindowPosition() const = 0;
  virtual Size WindowSize() const = 0;
  virtual void MoveWindow(Point outer_top_left) = 0;
  // The client area's top-left corner.
  virtual Point ClientOrigin() const = 0;
  virtual Rect PrimaryScreen() const = 0;
  // False where the desktop places every window itself and ignores MoveWindow (a native
  // Wayland client): the stored position is then neither applied nor overwritten.
  virtual bool WindowPlaceable() const { return true; }
  // Each monitor's whole rectangle, and the part of each that the desktop leaves to windows
  // (without taskbars and panels), in the same order.
  virtual std::vector<Rect> Monitors() const = 0;
  virtual std::vector<Rect> WorkAreas() const = 0;

  // The separators of the user's regional settings, as they are now.
  virtual Separators LocaleSeparators() const = 0;

  // The fields.
  virtual void FocusField(Field field) = 0;
  virtual void SelectAllOf(Field field) = 0;

  // The status icon, with its tip's lines joined by the toolkit's own line end. ShowIcon is
  // false when the desktop has no status area to take it, as a view without one always is.
  virtual bool ShowIcon(const std::vector<std::string>& /*tip_lines*/) { return false; }
  // Harmless when no icon is shown.
  virtual void RemoveIcon() {}

  // Modal: each returns once its box or menu has closed.
  virtual void ShowAboutDialog() = 0;
  virtual void ShowHelpBox() = 0;
  // Kept above the converter window; the window that was active is active again after it.
  virtual void ShowErrorBox(const ErrorBox& box) = 0;
  // The menu with its top-left corner at `at`; the chosen item's command, or nullopt when
  // the menu was closed without a choice.
  virtual std::optional<Command> ShowMenu(std::span<const MenuItem> items, Point at) = 0;

 protected:
  ~ConverterView() = default;
};

}  // namespace monvirta
