// ConverterWindow: the program's main window, a tiny always-on-top tool window with the euro
// field above the peseta field, its five commands, its keys and its popup menu.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "core/engine.h"
#include "platform/win32/owners.h"
#include "ui/common/key_command.h"
#include "ui/win32/amount_edit.h"
#include "ui/win32/tray_icon.h"

namespace monvirta::win32 {

inline constexpr int kEuroFieldId = 101;
inline constexpr int kPesetaFieldId = 102;
inline constexpr int kEuroLabelId = 103;
inline constexpr int kPesetaLabelId = 104;

class ConverterWindow : private AmountEditEvents {
 public:
  // Creates the window hidden, owned by the application's hidden window. The notification
  // icon goes through `notify_icon`.
  ConverterWindow(HINSTANCE instance, HWND application_window,
                  NotifyIconFunction notify_icon = &Shell_NotifyIconW);
  virtual ~ConverterWindow();
  ConverterWindow(const ConverterWindow&) = delete;
  ConverterWindow& operator=(const ConverterWindow&) = delete;

  HWND Handle() const { return window_.get(); }

  // The first showing: centred on the screen, on top, active, focus in euro_field_.
  void ShowAtStartUp();

  // Key-down preview, run by the message loop before the key is translated or reaches
  // its window: command letters and Tab navigation. True when the key is finished.
  bool PreviewKeyDown(const MSG& message);

  void Execute(Command command);
  // Opens the popup menu with its top-left corner at a screen point; the chosen command runs
  // after the menu has closed.
  void ShowPopupMenu(POINT screen_point);

  // Closes the window as the close box does; closing the main window ends the program.
  void Close();

  void ShowHelp();
  void Exit();
  // Virtual so that the key and menu tests can see which command ran.
  virtual void ShowAbout();
  virtual void Minimise();
  virtual void Restore();

 protected:
  // Exactly one of Minimise and Restore is offered: "Minimizar" while the
  // window is shown, "Mostrar" while it sits in the notification area.
  bool minimise_offered_ = true;

  void WindowShown();
  // Applies the stored position, at the first activation only.
  void ApplyStoredPositionOnce();
  // Stores the position and the texts; a failure throws, which abandons the close.
  // Returns whether the close goes ahead.
  bool StoreOnClose();
  void WindowDestroyed();
  void WindowKeyDown(WORD& key);
  void WindowKeyPress(wchar_t& key);
  void EuroFieldKeyPress(wchar_t& key);
  void PesetaFieldKeyPress(wchar_t& key);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

  void FieldKeyDown(AmountEdit& field, WORD& key) override;
  void FieldKeyPress(AmountEdit& field, wchar_t& character) override;
  void FieldFocused(AmountEdit& field, bool by_left_click) override;
  void FieldContextMenu(AmountEdit& field, LPARAM screen_point) override;

  void ContextMenuRequested(LPARAM screen_point);
  void StorePositionAndTexts();
  void FocusNextField(bool forward);
  void ApplyDpi(UINT dpi);
  LRESULT FieldColours(HDC dc, bool is_field);

  HINSTANCE instance_;
  HWND application_window_;
  ScopedWindow window_;
  // Children and the tooltip belong to the window and go with it.
  HWND tooltip_ = nullptr;
  HWND euro_label_ = nullptr;
  HWND peseta_label_ = nullptr;
  std::optional<AmountEdit> euro_field_;
  std::optional<AmountEdit> peseta_field_;
  std::optional<ConversionEngine> engine_;
  ScopedFont form_font_;
  ScopedFont peseta_label_font_;
  // The field that has or last had the focus inside the window.
  AmountEdit* active_field_ = nullptr;
  std::optional<TrayIcon> tray_icon_;
  TrayActions tray_actions_;
  bool activated_ = false;
  // While the About dialog or the help box is open, the icon's clicks wait for it to close.
  bool box_open_ = false;
};

}  // namespace monvirta::win32
