// A status area that records what the window asks of it and lets a test click the icon.
#pragma once

#include "ui/qt/status_area.h"

namespace monvirta::qt {

class FakeStatusArea : public StatusArea {
 public:
  explicit FakeStatusArea(bool available = true) : available_(available) {}

  bool Available() const override { return available_; }
  void SetHandlers(StatusAreaHandlers handlers) override { handlers_ = std::move(handlers); }
  void AddIcon(const QString& tip) override {
    icon_shown = true;
    tip_ = tip;
  }
  void RemoveIcon() override { icon_shown = false; }

  void DoubleClick() { handlers_.activated(IconActivation::DoubleClick, StatusAreaKind::XEmbed); }
  void Activate(StatusAreaKind area) {
    handlers_.activated(IconActivation::ClickOrActivation, area);
  }
  void RightClick() { handlers_.context_menu(); }
  const QString& tip() const { return tip_; }

  bool icon_shown = false;

 private:
  bool available_;
  StatusAreaHandlers handlers_;
  QString tip_;
};

}  // namespace monvirta::qt
