// Stand-ins for a toolkit: a view that writes what it is asked to do into a log, fields
// that hold a text, and a position store that can be made to fail.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/position_and_amounts_store.h"
#include "core/separators.h"
#include "ui/common/amount_field.h"
#include "ui/common/converter_behaviour.h"
#include "ui/common/converter_view.h"

namespace monvirta {

inline const char* NameOf(Field field) {
  return field == Field::Euro ? "euro" : "peseta";
}

class FakeView : public ConverterView {
 public:
  std::vector<std::string> log;
  bool status_area = true;
  bool taskbar = true;
  bool taskbar_reachable = true;
  bool placeable = true;
  bool minimisable = true;
  Point position{300, 200};
  Size size{125, 60};
  Rect screen{0, 0, 1024, 768};
  std::vector<Rect> monitors{{0, 0, 1024, 768}};
  std::vector<Rect> work_areas{{0, 0, 1024, 738}};
  Point client_origin{304, 222};
  Separators locale_separators{U',', U'.'};
  // Run while a box is open or a menu is shown, as the user acting meanwhile.
  std::function<void()> while_box_open;
  // Run as the window minimises to the taskbar, as its toolkit reports the change.
  std::function<void()> while_minimising;
  std::function<std::optional<Command>()> menu_choice = [] { return std::nullopt; };
  std::vector<MenuItem> menu_items;
  std::vector<ErrorBox> error_boxes;

  void HideWindow() override { log.push_back("hide"); }
  bool MinimiseToTaskbar() override {
    log.push_back("minimise to taskbar");
    if (taskbar && while_minimising) while_minimising();
    return taskbar;
  }
  bool Minimisable() const override { return minimisable; }
  bool TaskbarReachable() const override { return taskbar_reachable; }
  void ShowWindow() override { log.push_back("show"); }
  void CloseWindow() override { log.push_back("close"); }
  Point WindowPosition() const override { return position; }
  Size WindowSize() const override { return size; }
  void MoveWindow(Point outer_top_left) override {
    position = outer_top_left;
    log.push_back("move " + std::to_string(position.x) + "," + std::to_string(position.y));
  }
  Point ClientOrigin() const override { return client_origin; }
  Rect PrimaryScreen() const override { return screen; }
  std::vector<Rect> Monitors() const override { return monitors; }
  std::vector<Rect> WorkAreas() const override { return work_areas; }
  bool WindowPlaceable() const override { return placeable; }
  Separators LocaleSeparators() const override { return locale_separators; }
  void FocusField(Field field) override { log.push_back(std::string("focus ") + NameOf(field)); }
  void SelectAllOf(Field field) override {
    log.push_back(std::string("select all ") + NameOf(field));
  }
  // The tip's lines joined by "|".
  bool ShowIcon(const std::vector<std::string>& tip_lines) override {
    std::string tip;
    for (size_t i = 0; i < tip_lines.size(); ++i) tip += (i > 0 ? "|" : "") + tip_lines[i];
    log.push_back("icon '" + tip + "'");
    return status_area;
  }
  void RemoveIcon() override { log.push_back("remove icon"); }
  void ShowAboutDialog() override { Box("about"); }
  void ShowHelpBox() override { Box("help"); }
  void ShowErrorBox(const ErrorBox& box) override {
    log.push_back("error box");
    error_boxes.push_back(box);
  }
  std::optional<Command> ShowMenu(std::span<const MenuItem> items, Point at) override {
    log.push_back("menu at " + std::to_string(at.x) + "," + std::to_string(at.y));
    menu_items.assign(items.begin(), items.end());
    return menu_choice();
  }

 private:
  void Box(const std::string& name) {
    log.push_back(name + " open");
    if (while_box_open) while_box_open();
    log.push_back(name + " closed");
  }
};

// Holds what it is shown; Edit is the user changing its text.
class FakeField : public AmountField {
 public:
  std::function<void()> on_edited;

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }
  void SetHint(std::string_view hint) override { hint_ = hint; }
  void SetCaretAtEnd() override {}
  void Edit(std::string_view text) {
    text_ = text;
    if (on_edited) on_edited();
  }
  const std::string& hint() const { return hint_; }

 private:
  std::string text_;
  std::string hint_;
};

class FakePositionAndAmountsStore : public PositionAndAmountsStore {
 public:
  PositionAndAmounts stored;
  bool fails = false;
  int stores = 0;

  PositionAndAmounts Read() const override { return stored; }
  void Write(const PositionAndAmounts& values) override {
    if (fails) {
      throw SettingsError(values.y ? "Failed to set data for 'Posicion Y'"
                                   : "Failed to set data for 'Valor Euros'");
    }
    ++stores;
    if (values.x) stored.x = values.x;
    if (values.y) stored.y = values.y;
    stored.euro_text = values.euro_text;
    stored.peseta_text = values.peseta_text;
  }
};

// A converter as a toolkit would wire it: the fields' changes reach the behaviour.
struct FakeConverter {
  FakeView view;
  FakePositionAndAmountsStore store;
  FakeField euro;
  FakeField peseta;
  ConverterBehaviour behaviour;

  // `stored`: what the store holds at start-up, read once as a toolkit does.
  explicit FakeConverter(const PositionAndAmounts& stored = {})
      : behaviour(view, &store, stored, euro, peseta) {
    store.stored = stored;
    euro.on_edited = [this] { behaviour.FieldChanged(Field::Euro); };
    peseta.on_edited = [this] { behaviour.FieldChanged(Field::Peseta); };
  }
  // The field gets the focus, and what is typed replaces its text, as after a select-all.
  void Type(Field field, std::string_view text) {
    behaviour.FieldFocused(field, std::nullopt);
    (field == Field::Euro ? euro : peseta).Edit(text);
    view.log.clear();
  }
};

}  // namespace monvirta
