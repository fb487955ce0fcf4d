// The converter window's two fields and engine, without a screen.
#pragma once

#include <optional>
#include <string_view>

#include "core/engine.h"
#include "core/simulated_field.h"

namespace monvirta {

class CalcWindow {
 public:
  // Fields without hints (SimulatedField::Hint::kNone) leave them empty and convert faster.
  explicit CalcWindow(SimulatedField::Hint hint);
  CalcWindow(const CalcWindow&) = delete;
  CalcWindow& operator=(const CalcWindow&) = delete;

  // Opens the window afresh, enters the driving field (the euro field when `from_euros`)
  // and pastes `amount` into it. The results are then read from the fields.
  void PasteIntoFreshWindow(bool from_euros, std::string_view amount);

  const SimulatedField& euro() const { return euro_; }
  const SimulatedField& pta() const { return pta_; }

 private:
  SimulatedField euro_;
  SimulatedField pta_;
  // Rebuilt for every amount: a fresh window has a fresh engine. The fields keep their
  // storage, so that a long run of amounts allocates nothing per amount.
  std::optional<ConversionEngine> engine_;
};

}  // namespace monvirta
