// The converter window's behaviour, written once for every toolkit.
//
// A toolkit builds its window, its two amount fields and its status icon, implements
// ConverterView (ui/common/converter_view.h) over them and makes one ConverterBehaviour.
// From then on its event handlers only translate their events into these calls:
//  - start-up: the toolkit reads its store once, before it makes its window, and hands what it
//    read to the behaviour. Where it can make the window in its place, it makes it at
//    StartUpPosition (ui/common/window_position.h) of that corner; otherwise
//    PlaceAtStartUp() centres it once its frame is known, before it shows. Activated() at
//    every activation: the first moves the window to its stored place (StoredPlace), the
//    frame then being known everywhere;
//  - a field getting the focus: FieldFocused, with the mouse button whose press gave it;
//    the user changing a field's text: FieldChanged (the field shows what the engine makes
//    of the edit without raising its changed event again);
//  - a key-down in the window: KeyDown (true: the key goes no further); a typed character,
//    before the field sees it: CharTyped (the field receives what it returns instead);
//  - a menu asked for over the window: MenuRequested; the status icon: IconDoubleClicked
//    (or IconActivated, where the toolkit tells the kind of status area), IconMenuRequested,
//    IconLost; the taskbar bringing back the minimised window:
//    BroughtBackFromTaskbar, at every change of the window's state that leaves it shown
//    and not minimised; the desktop minimising it: MinimisedByDesktop, at every change of
//    its state to minimised;
//  - a change of the desktop's settings: SettingsChanged;
//  - the close box: CloseRequested (the close goes ahead only when true); the end of the
//    desktop session: SessionEnding.
// The behaviour calls back into the view to act, and runs the conversion engine. Every check
// of the window's state is its own: while the About dialog or the help box is open, the
// window's keys and menu and the icon's clicks do nothing, whatever reaches it.
#pragma once

#include <optional>
#include <string_view>

#include "core/engine.h"
#include "core/position_and_amounts_store.h"
#include "ui/common/amount_field.h"
#include "ui/common/command.h"
#include "ui/common/command_line.h"
#include "ui/common/converter_view.h"
#include "ui/common/field_keys.h"

namespace monvirta {

// How a status area reports the icon's left button. An XEmbed tray passes on each click and
// double click; a status-notifier host (KDE Plasma, GNOME's app-indicator extension, most
// Wayland panels) reports only an activation, its own reading of the user's click.
enum class StatusAreaKind { XEmbed, StatusNotifier };
// What the status area reported: a single click or the host's activation, or a double click.
enum class IconActivation { ClickOrActivation, DoubleClick };

// The mouse button whose press gave a field the focus, as the toolkit reports it.
enum class MouseButton { Left, Middle, Right, Other };

class ConverterBehaviour {
 public:
  // The fields are the view's; they, the view and the store must outlive the behaviour.
  // `store` keeps the position and the texts at the close, nullptr where nothing is kept (a
  // page); `stored` is what the store held at start-up. `tab_stops` tells whether the view
  // has controls that Tab must reach besides the two fields.
  ConverterBehaviour(ConverterView& view, PositionAndAmountsStore* store,
                     const PositionAndAmounts& stored, AmountField& euro_field,
                     AmountField& peseta_field, FocusStops tab_stops = FocusStops::FieldsOnly);
  ConverterBehaviour(const ConverterBehaviour&) = delete;
  ConverterBehaviour& operator=(const ConverterBehaviour&) = delete;

  // Hidden behind the status icon, or minimised to the taskbar: the menu offers "Mostrar".
  bool Minimised() const { return state_ != WindowState::Shown; }
  // The field the focus belongs in: the one entered last, the euro field at first.
  Field FieldToFocus() const { return engine_.EnteredField().value_or(Field::Euro); }

  // "Acerca de..." and "Ayuda" open their box unless one is open already; "Minimizar"
  // puts the window into the status area (or, without one, onto the taskbar) and "Mostrar"
  // brings it back, each only from the other state; "Salir" closes the window. Whenever
  // the window comes back (a box closed, restored, a second start) it is active and the
  // field to focus has the keyboard, so that the next key typed is not lost.
  void Run(Command command);

  // Centred on the primary screen.
  void PlaceAtStartUp();
  // The first activation moves the window to its stored place, when the corner read at
  // start-up is usable there (StoredPlace); later ones leave it where the user put it.
  void Activated();

  // Only a move from the other field enters a field, not the focus coming back to it with
  // the window. Entering selects the whole text, unless a left click placed the caret;
  // `pressed` is nullopt when no mouse button gave the focus.
  void FieldFocused(Field field, std::optional<MouseButton> pressed);
  // The user changed the field's text: the engine's cleaning, conversion and hints are shown
  // in the two fields, once.
  void FieldChanged(Field field);
  // Neither runs anything while a box is open: KeyDown finishes no key then, and CharTyped
  // hands the character back as it came.
  bool KeyDown(const KeyDown& key);
  char32_t CharTyped(char32_t typed);

  // Over the window: at a screen point, or, from the keyboard, at the client area's corner.
  void MenuRequested(std::optional<Point> at);
  // A left double click restores; a right click opens the menu at the pointer. While a box
  // is open the icon's clicks would open another box or bring back the window under it:
  // they do nothing.
  void IconDoubleClicked();
  // A double click restores wherever it is reported; an activation restores on a
  // status-notifier area, where it is the user's click, and a single click on an XEmbed tray
  // does nothing.
  void IconActivated(IconActivation activation, StatusAreaKind area);
  void IconMenuRequested(Point pointer);
  // The status area lost the icon and would not take it back: the window comes back, or
  // it would be out of reach.
  void IconLost();
  // A second start of the program hands over to this one: the window comes back from the
  // status area or the taskbar, or to the front when shown. Not while a box is open,
  // which keeps its place in front.
  void AnotherCopyStarted();
  // An amount given on the command line (the desktop search opening the window): it goes
  // into its field as if typed there, with the other field converted, and takes the focus.
  void AmountGiven(const GivenAmount& amount);
  // Restores only a window minimised to the taskbar.
  void BroughtBackFromTaskbar();
  // The desktop minimised the shown window itself (its title bar's button, a shortcut): as
  // "Minimizar", into the status area or, without one, onto the taskbar, from where the
  // window can come back; also while a box is open, or the window would be out of reach.
  // Nothing when the program minimised it.
  void MinimisedByDesktop();
  // The regional settings may have changed: the number separators are read again.
  void SettingsChanged();
  // The national field is in `national` from now on (a page's choice; the desktop windows
  // stay in pesetas): the driving field's amount is converted again into the other.
  void NationalCurrencyChosen(const Currency& national);
  const Currency& NationalCurrency() const { return engine_.NationalCurrency(); }

  // Stores the position and both texts; when that fails the error box says why and the
  // close is abandoned, the program going on as it was.
  bool CloseRequested();
  // Stores as on close, once, silently: there is nobody left to tell of a failure.
  void SessionEnding();

 private:
  enum class WindowState { Shown, InStatusArea, OnTaskbar };

  void Minimise();
  void Restore();
  void ShowBox(void (ConverterView::*show)());
  // A shown window to the front, with the focus in its field.
  void BackToTheWindow();
  void ShowMenuAt(Point at);
  void Store();
  // The error box, then back to the window.
  void ReportError(std::string_view message);
  AmountField& FieldOf(Field field) const;

  const FocusStops tab_stops_;
  ConverterView& view_;
  PositionAndAmountsStore* const store_;
  // The window's corner as the store held it at start-up.
  const std::optional<int> stored_x_;
  const std::optional<int> stored_y_;
  AmountField& euro_field_;
  AmountField& peseta_field_;
  ConversionEngine engine_;
  WindowState state_ = WindowState::Shown;
  bool box_open_ = false;
  bool activated_before_ = false;
  bool stored_ = false;
};

}  // namespace monvirta
