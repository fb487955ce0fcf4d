/*
 * Runs an amount through a ConversionEngine joined to two simulated fields, whose callbacks pass
 * focus and edits on to it.
 */
#include "tools/monvirta-calc/calc_window.h"

namespace monvirta {

CalcWindow::CalcWindow(SimulatedField::Hint hint) : euro_(hint), pta_(hint) {
  euro_.on_entered = [this] { engine_->Entered(Field::Euro); };
  euro_.on_changed = [this] { engine_->Changed(Field::Euro); };
  pta_.on_entered = [this] { engine_->Entered(Field::Peseta); };
  pta_.on_changed = [this] { engine_->Changed(Field::Peseta); };
}

void CalcWindow::PasteIntoFreshWindow(bool from_euros, std::string_view amount) {
  // The callbacks dereference engine_, empty until here, so this precedes every call that can
  // raise them.
  engine_.emplace(euro_, pta_);
  euro_.Clear();
  pta_.Clear();
  SimulatedField& driving = from_euros ? euro_ : pta_;
  driving.Focus();
  driving.Paste(amount);
}

}  // namespace monvirta
