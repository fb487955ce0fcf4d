// ConverterWindow: the program's main window, a tiny always-on-top tool window with the
// euro field above the peseta field. What its commands, keys, clicks and closing do is
// ConverterBehaviour's (ui/common/converter_behaviour.h); this class only builds the
// window, carries out what the behaviour asks through ConverterView, and translates the
// window's messages into calls on the behaviour.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/settings_store.h"
#include "platform/win32/owners.h"
#include "ui/common/converter_behaviour.h"
#include "ui/common/converter_view.h"
#include "ui/win32/amount_edit.h"
#include "ui/win32/tray_icon.h"

namespace monvirta::win32 {

// The window class, by which a later copy of the program finds the running one's window.
inline constexpr wchar_t kConverterWindowClass[] = L"TwndIconic";
inline constexpr int kEuroFieldId = 101;
inline constexpr int kPesetaFieldId = 102;
inline constexpr int kEuroLabelId = 103;
inline constexpr int kPesetaLabelId = 104;

class ConverterWindow final : private AmountEditEvents, private ConverterView {
 public:
  // Creates the window hidden, on top, in its start-up place (stored or centred) and size,
  // owned by the application's hidden window. The notification icon goes through
  // `notify_icon`.
  ConverterWindow(HINSTANCE instance, HWND application_window,
                  NotifyIconFunction notify_icon = &NotifyThroughShell);
  ~ConverterWindow();
  ConverterWindow(const ConverterWindow&) = delete;
  ConverterWindow& operator=(const ConverterWindow&) = delete;

  HWND Handle() const { return window_.get(); }

  // The first showing: active, focus in the euro field.
  void ShowAtStartUp();

  // Key-down preview, run by the message loop before the key is translated or reaches
  // its window: command letters and Tab navigation. True when the key is finished.
  bool PreviewKeyDown(const MSG& message);

 private:
  // ConverterView
  void HideWindow() override;
  bool MinimiseToTaskbar() override;
  void ShowWindow() override;
  void CloseWindow() override;
  Point WindowPosition() const override;
  Size WindowSize() const override;
  void MoveWindow(Point outer_top_left) override;
  Point ClientOrigin() const override;
  Rect PrimaryScreen() const override;
  std::vector<Rect> Monitors() const override;
  std::vector<Rect> WorkAreas() const override;
  Separators LocaleSeparators() const override;
  void FocusField(Field field) override;
  void SelectAllOf(Field field) override;
  bool ShowIcon(const std::vector<std::string>& tip_lines) override;
  void RemoveIcon() override;
  void ShowAboutDialog() override;
  void ShowHelpBox() override;
  void ShowErrorBox(const ErrorBox& box) override;
  std::optional<Command> ShowMenu(std::span<const MenuItem> items, Point at) override;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

  void FieldKeyDown(AmountEdit& field, WORD& key) override;
  void FieldKeyPress(AmountEdit& field, wchar_t& character) override;
  void FieldFocused(AmountEdit& field, std::optional<MouseButton> pressed) override;
  void FieldContextMenu(AmountEdit& field, LPARAM screen_point) override;

  AmountEdit& FieldControl(Field field);
  Field FieldOf(const AmountEdit& field) const;
  void ContextMenuRequested(LPARAM screen_point);
  // Made when the pointer first comes over the window, rather than at start: most starts
  // never show a hint.
  void MakeHintTooltip();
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
  ScopedFont form_font_;
  ScopedFont peseta_label_font_;
  std::optional<TrayIcon> tray_icon_;
  SettingsStore settings_store_;
  std::optional<ConverterBehaviour> behaviour_;
};

}  // namespace monvirta::win32
