// The converter window's two fields and engine, without a screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/engine.h"

namespace monvirta {

// A field that holds its text and hint and raises its changed event like an edit control.
class CalcField final : public AmountField {
 public:
  explicit CalcField(void (ConversionEngine::*changed_handler)())
      : changed_handler_(changed_handler) {}

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  void SetHint(std::string_view hint) override { hint_.assign(hint); }
  void SetCaretAtEnd() override {}

  const std::string& text() const { return text_; }
  const std::string& hint() const { return hint_; }

  // Empty text and hint, changes handled by `engine` from now on.
  void Reopen(ConversionEngine& engine);

 private:
  void (ConversionEngine::*changed_handler_)();
  ConversionEngine* engine_ = nullptr;
  std::string text_;
  std::string hint_;
};

class CalcWindow {
 public:
  CalcWindow() = default;
  CalcWindow(const CalcWindow&) = delete;
  CalcWindow& operator=(const CalcWindow&) = delete;

  // Opens the window afresh, enters the driving field (the euro field when `from_euros`)
  // and pastes `amount` into it. The results are then read from the fields.
  void PasteIntoFreshWindow(bool from_euros, std::string_view amount);

  const CalcField& euro() const { return euro_; }
  const CalcField& pta() const { return pta_; }

 private:
  CalcField euro_{&ConversionEngine::txtEuroChange};
  CalcField pta_{&ConversionEngine::txtPtaChange};
  // Rebuilt for every amount: a fresh window has a fresh engine. The fields keep their
  // storage, so that a long run of amounts allocates nothing per amount.
  std::optional<ConversionEngine> engine_;
};

}  // namespace monvirta
