#include "tools/monvirta-calc/calc_window.h"

namespace monvirta {

CalcWindow::CalcWindow(SimulatedField::Hint hint) : euro_(hint), pta_(hint) {
  euro_.on_entered = [this] { engine_->txtEuroEnter(); };
  euro_.on_changed = [this] { engine_->txtEuroChange(); };
  pta_.on_entered = [this] { engine_->txtPtaEnter(); };
  pta_.on_changed = [this] { engine_->txtPtaChange(); };
}

void CalcWindow::PasteIntoFreshWindow(bool from_euros, std::string_view amount) {
  engine_.emplace(euro_, pta_);
  euro_.Clear();
  pta_.Clear();
  SimulatedField& driving = from_euros ? euro_ : pta_;
  driving.Focus();
  driving.Paste(amount);
}

}  // namespace monvirta
