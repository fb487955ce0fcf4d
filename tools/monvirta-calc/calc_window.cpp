#include "tools/monvirta-calc/calc_window.h"

namespace monvirta {

void CalcField::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text);
  (engine_->*changed_handler_)();
}

void CalcField::Reopen(ConversionEngine& engine) {
  engine_ = &engine;
  text_.clear();
  hint_.clear();
}

void CalcWindow::PasteIntoFreshWindow(bool from_euros, std::string_view amount) {
  ConversionEngine& engine = engine_.emplace(euro_, pta_);
  euro_.Reopen(engine);
  pta_.Reopen(engine);
  if (from_euros) {
    engine.txtEuroEnter();
    euro_.SetText(amount);
  } else {
    engine.txtPtaEnter();
    pta_.SetText(amount);
  }
}

}  // namespace monvirta
