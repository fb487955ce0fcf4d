#include "ui/common/converter_behaviour.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/separators.h"
#include "ui/common/menu_model.h"
#include "ui/common/tray_tip.h"
#include "ui/common/window_position.h"

namespace monvirta {
namespace {

// Raised for as long as it lives, also when what it guards throws.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

ConverterBehaviour::ConverterBehaviour(ConverterView& view, PositionAndAmountsStore* store,
                                       const PositionAndAmounts& stored, AmountField& euro_field,
                                       AmountField& peseta_field, FocusStops tab_stops)
    : tab_stops_(tab_stops),
      view_(view),
      store_(store),
      stored_x_(stored.x),
      stored_y_(stored.y),
      euro_field_(euro_field),
      peseta_field_(peseta_field) {}

void ConverterBehaviour::Run(Command command) {
  switch (command) {
    case Command::ShowAbout:
      return ShowBox(&ConverterView::ShowAboutDialog);
    case Command::ShowHelp:
      return ShowBox(&ConverterView::ShowHelpBox);
    case Command::Minimise:
      return Minimise();
    case Command::Exit:
      return view_.CloseWindow();
    case Command::Restore:
      return Restore();
  }
}

void ConverterBehaviour::ShowBox(void (ConverterView::*show)()) {
  if (box_open_) return;
  {
    const RaisedFlag open(box_open_);
    (view_.*show)();
  }
  BackToTheWindow();
}

void ConverterBehaviour::BackToTheWindow() {
  if (state_ != WindowState::Shown) return;
  view_.ShowWindow();
  view_.FocusField(FieldToFocus());
}

void ConverterBehaviour::Minimise() {
  if (state_ != WindowState::Shown || !view_.Minimisable()) return;
  // The icon goes in before the window goes out, so that a window with nowhere to go
  // stays where the user can reach it.
  // The state is set before the view acts, so that the minimised window's own state
  // change is not taken for the desktop's.
  if (view_.ShowIcon(TrayTipLines(euro_field_.Text(), peseta_field_.Text()))) {
    state_ = WindowState::InStatusArea;
    view_.HideWindow();
  } else if (view_.TaskbarReachable()) {
    state_ = WindowState::OnTaskbar;
    if (!view_.MinimiseToTaskbar()) state_ = WindowState::Shown;
  }
  // Otherwise neither the user nor a second start could be sure to find a minimised window
  // again: it stays as it is.
}

void ConverterBehaviour::MinimisedByDesktop() {
  Minimise();
}

void ConverterBehaviour::Restore() {
  if (state_ == WindowState::Shown) return;
  view_.ShowWindow();
  view_.RemoveIcon();
  state_ = WindowState::Shown;
  view_.FocusField(FieldToFocus());
}

void ConverterBehaviour::PlaceAtStartUp() {
  view_.MoveWindow(CentredOn(view_.PrimaryScreen(), view_.WindowSize()));
}

void ConverterBehaviour::Activated() {
  if (activated_before_) return;
  activated_before_ = true;
  if (!view_.WindowPlaceable()) return;
  if (const std::optional<Point> place =
          StoredPlace(stored_x_, stored_y_, view_.PrimaryScreen(), view_.WindowSize(),
                      view_.Monitors(), view_.WorkAreas())) {
    view_.MoveWindow(*place);
  }
}

void ConverterBehaviour::FieldFocused(Field field, std::optional<MouseButton> pressed) {
  if (engine_.EnteredField() == field) return;
  engine_.Entered(field);
  // Only the left button places the caret; any other way in selects the text to replace.
  if (pressed != MouseButton::Left) view_.SelectAllOf(field);
}

void ConverterBehaviour::FieldChanged(Field field) {
  AmountField& edited = FieldOf(field);
  AmountField& other = FieldOf(OtherThan(field));
  const EditResult shown = engine_.Edited(field, edited.Text(), other.Text());
  if (shown.cleaned_text) edited.SetText(*shown.cleaned_text);
  edited.SetCaretAtEnd();
  if (shown.other_text) {
    other.SetText(*shown.other_text);
    other.SetCaretAtEnd();
  }
  const std::optional<std::string>& other_hint =
      field == Field::Euro ? shown.peseta_hint : shown.euro_hint;
  const std::optional<std::string>& edited_hint =
      field == Field::Euro ? shown.euro_hint : shown.peseta_hint;
  if (other_hint) other.SetHint(*other_hint);
  if (edited_hint) edited.SetHint(*edited_hint);
}

void ConverterBehaviour::NationalCurrencyChosen(const Currency& national) {
  engine_.SetNationalCurrency(national);
  FieldChanged(engine_.EnteredField().value_or(Field::Peseta));
}

AmountField& ConverterBehaviour::FieldOf(Field field) const {
  return field == Field::Euro ? euro_field_ : peseta_field_;
}

bool ConverterBehaviour::KeyDown(const monvirta::KeyDown& key) {
  if (box_open_) return false;
  const KeyDownAction action = ActionForKeyDown(key, FieldToFocus(), tab_stops_);
  if (action.command) Run(*action.command);
  if (action.move_to_other_field) view_.FocusField(OtherThan(FieldToFocus()));
  return action.Handled();
}

char32_t ConverterBehaviour::CharTyped(char32_t typed) {
  if (box_open_) return typed;
  // The separators every parse reads: the locale's, as last read.
  const TypedCharAction action = ActionForTypedChar(typed, CurrentSeparators().decimal);
  if (action.command) Run(*action.command);
  if (action.move_to_other_field) view_.FocusField(OtherThan(FieldToFocus()));
  return action.character;
}

void ConverterBehaviour::MenuRequested(std::optional<Point> at) {
  if (box_open_) return;
  ShowMenuAt(at ? *at : view_.ClientOrigin());
}

void ConverterBehaviour::IconDoubleClicked() {
  if (box_open_) return;
  Run(Command::Restore);
}

void ConverterBehaviour::IconActivated(IconActivation activation, StatusAreaKind area) {
  if (activation == IconActivation::DoubleClick || area == StatusAreaKind::StatusNotifier) {
    IconDoubleClicked();
  }
}

void ConverterBehaviour::IconMenuRequested(Point pointer) {
  if (box_open_) return;
  ShowMenuAt(pointer);
}

void ConverterBehaviour::IconLost() {
  Run(Command::Restore);
}

void ConverterBehaviour::AnotherCopyStarted() {
  if (box_open_) return;
  if (state_ == WindowState::Shown) {
    BackToTheWindow();
  } else {
    Restore();
  }
}

void ConverterBehaviour::AmountGiven(const GivenAmount& amount) {
  // The field given drives the conversion, as the one typed into does.
  engine_.Entered(amount.field);
  FieldOf(amount.field).SetText(FieldTextOf(amount));
  FieldChanged(amount.field);
  if (!box_open_) view_.FocusField(amount.field);
}

void ConverterBehaviour::BroughtBackFromTaskbar() {
  if (state_ == WindowState::OnTaskbar) Restore();
}

void ConverterBehaviour::SettingsChanged() {
  SetCurrentSeparators(view_.LocaleSeparators());
}

void ConverterBehaviour::ShowMenuAt(Point at) {
  const std::vector<MenuItem> items = PopupMenu(Minimised(), view_.Minimisable());
  // The chosen command runs once the menu has closed.
  if (const std::optional<Command> chosen = view_.ShowMenu(items, at)) Run(*chosen);
}

void ConverterBehaviour::Store() {
  if (!store_) return;
  PositionAndAmounts values{.euro_text = euro_field_.Text(), .peseta_text = peseta_field_.Text()};
  // A window in the status area is hidden but keeps its place: that place is stored. Where
  // the desktop places every window itself, the stored place is left for a session that can
  // use it.
  if (view_.WindowPlaceable()) {
    const Point position = view_.WindowPosition();
    values.x = position.x;
    values.y = position.y;
  }
  store_->Write(values);
}

bool ConverterBehaviour::CloseRequested() {
  try {
    Store();
  } catch (const std::exception& error) {
    ReportError(error.what());
    return false;
  }
  stored_ = true;
  return true;
}

void ConverterBehaviour::SessionEnding() {
  if (stored_) return;
  try {
    Store();
    stored_ = true;
  } catch (const std::exception&) {
    // The session is ending: there is nobody left to tell.
  }
}

void ConverterBehaviour::ReportError(std::string_view message) {
  view_.ShowErrorBox(ErrorBoxFor(message));
  BackToTheWindow();
}

}  // namespace monvirta
