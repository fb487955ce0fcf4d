/*
 * Scales the designed window to the DPI, then passes once over both labels, where every adjustment
 * is a maximum, so nothing shrinks below its scaled design.
 */
#include "ui/common/converter_fit.h"

#include <algorithm>
#include <tuple>

namespace monvirta::layout {

ConverterLayout FitConverterLayout(Size euro_label, Size peseta_label, int dpi) {
  const ConverterLayout& design = kConverter;
  ConverterLayout fit = design;
  fit.client = {ScaleLength(design.client.width, dpi), ScaleLength(design.client.height, dpi)};
  fit.euro_field = ScalePlace(design.euro_field, dpi);
  fit.peseta_field = ScalePlace(design.peseta_field, dpi);
  fit.field_border = ScaleLength(design.field_border, dpi);

  const int margin = ScaleLength(kTextMargin, dpi);
  const int fields_right = std::max(Right(fit.euro_field), Right(fit.peseta_field));
  for (const auto& [label, design_label, text] :
       {std::tuple{&fit.euro_label, &design.euro_label, euro_label},
        std::tuple{&fit.peseta_label, &design.peseta_label, peseta_label}}) {
    *label = ScalePlace(*design_label, dpi);
    label->left = std::max(label->left, fields_right + margin);
    label->width = std::max(label->width, text.width);
    // The margin follows the measured text, not the label's width: a label at 93 with text 14 wide
    // needs 107 plus the margin, while a wider scaled label needs only its own right edge.
    fit.client.width =
        std::max({fit.client.width, Right(*label), label->left + text.width + margin});
  }
  return fit;
}

}  // namespace monvirta::layout
