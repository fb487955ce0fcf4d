// TwndIconic: the program's main window, a tiny always-on-top tool window with the euro
// field above the peseta field, its five commands, its keys and its popup menu.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "core/engine.h"
#include "ui/common/key_command.h"
#include "ui/win32/amount_edit.h"
#include "ui/win32/scoped_handle.h"
#include "ui/win32/tray_icon.h"

namespace monvirta::win32 {

// The window class, by which a later copy of the program finds the running one's window.
inline constexpr wchar_t kConverterWindowClass[] = L"TwndIconic";
inline constexpr int kEuroFieldId = 101;
inline constexpr int kPesetaFieldId = 102;
inline constexpr int kEuroLabelId = 103;
inline constexpr int kPesetaLabelId = 104;

class TwndIconic : private AmountEditEvents {
 public:
  // Creates the window hidden, owned by the application's hidden window. The notification
  // icon goes through `notify_icon`.
  TwndIconic(HINSTANCE instance, HWND application_window,
             NotifyIconFunction notify_icon = &Shell_NotifyIconW);
  virtual ~TwndIconic();
  TwndIconic(const TwndIconic&) = delete;
  TwndIconic& operator=(const TwndIconic&) = delete;

  HWND Handle() const { return window_.get(); }

  // The first showing: centred on the screen, on top, active, focus in txtEuro.
  void ShowAtStartUp();

  // Key-down preview, run by the message loop before the key is translated or reaches
  // its window: command letters and Tab navigation. True when the key is finished.
  bool PreviewKeyDown(const MSG& message);

  void Execute(Command command);
  // Opens PopupMenu1 with its top-left corner at a screen point; the chosen command runs
  // after the menu has closed.
  void ShowPopupMenu(POINT screen_point);

  // Closes the window as the close box does; closing the main window ends the program.
  void Close();

  void actAyudaExecute();
  void actSalirExecute();
  // Virtual so that the key and menu tests can see which command ran.
  virtual void actAcercaDeExecute();
  virtual void actMinimizarExecute();
  virtual void actConfiguracionExecute();

 protected:
  // Exactly one of actMinimizar and actConfiguracion is visible: "Minimizar" while the
  // window is shown, "Mostrar" while it sits in the notification area.
  bool actMinimizarVisible = true;

  void FormShow();
  // Applies the stored position, at the first activation only.
  void FormActivate();
  // Stores the position and the texts; a failure throws, which abandons the close.
  // Returns whether the close goes ahead.
  bool FormClose();
  void FormDestroy();
  void FormKeyDown(WORD& key);
  void FormKeyPress(wchar_t& key);
  void txtEuroKeyPress(wchar_t& key);
  void txtPtaKeyPress(wchar_t& key);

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
  std::optional<AmountEdit> txtEuro;
  std::optional<AmountEdit> txtPta;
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
