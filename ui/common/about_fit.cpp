/*
 * Works out the About dialog's places for given text sizes. kAbout scaled to the DPI is kept
 * unchanged as `least`, the source of gaps and margins, while `fit` starts as its copy and grows.
 * Widths are settled first, since the dialog's final width decides where the right-aligned
 * controls stand. Heights follow from top to bottom, `pushed` carrying the growth of the bands
 * above. The client area never comes out smaller than in `least`.
 */
#include "ui/common/about_fit.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace monvirta::layout {
namespace {

// The options' places are scaled where they lie in the dialog, then given inside the panel
// again.
AboutLayout ScaleAbout(const AboutLayout& about, int dpi) {
  AboutLayout scaled = about;
  scaled.client = {ScaleLength(about.client.width, dpi), ScaleLength(about.client.height, dpi)};
  scaled.icon_size = ScaleLength(about.icon_size, dpi);
  const Place panel = ScalePlace(about[AboutPlace::OptionPanel], dpi);
  // An option's edges are rounded as dialog coordinates, like the panel's, and only then made
  // relative; scaling the offset inside the panel by itself could land a pixel away.
  for (const AboutPlace place : kAboutPlaces) {
    scaled[place] = ScalePlace(about.InDialog(place), dpi);
    if (InOptionPanel(place)) {
      scaled[place].left -= panel.left;
      scaled[place].top -= panel.top;
    }
  }
  return scaled;
}

}  // namespace

AboutLayout FitAboutLayout(const AboutTextSizes& texts, int dpi) {
  using enum AboutPlace;
  const AboutLayout least = ScaleAbout(kAbout, dpi);
  AboutLayout fit = least;

  // Across. The gaps and right margins are the layout's own, scaled.
  fit[Title].width = std::max(least[Title].width, texts.title.width);
  fit[MemoryLabel].width = std::max(least[MemoryLabel].width, texts.memory_label.width);
  fit[FreeLabel].width = std::max(least[FreeLabel].width, texts.free_label.width);
  // Measured from the wider label, so the narrower one can grow up to that edge without asking for
  // a wider dialog.
  const int label_gap =
      least[MemoryValue].left - std::max(Right(least[MemoryLabel]), Right(least[FreeLabel]));
  const int labels_right = std::max(Right(fit[MemoryLabel]), Right(fit[FreeLabel]));
  // Both figures share one width, so the wider of them sets the column.
  const int figures_width =
      std::max({least[MemoryValue].width, texts.memory_value.width, texts.free_value.width});

  fit[OpenOption].width =
      std::max(least[OpenOption].width, texts.option_mark.width + texts.open_option.width);
  const int option_gap = least[DontOpenOption].left - Right(least[OpenOption]);
  fit[DontOpenOption].left =
      std::max(least[DontOpenOption].left, Right(fit[OpenOption]) + option_gap);
  fit[DontOpenOption].width =
      std::max(least[DontOpenOption].width, texts.option_mark.width + texts.dont_open_option.width);
  // The panel's frame keeps the text margin from the second option's caption too.
  const int panel_margin = least[OptionPanel].width - Right(least[DontOpenOption]);
  // The last candidate counts from the end of the caption, not of its control. With the control
  // ending at 200, the caption at 199, a panel margin of 2 and a text margin of 6, the panel needs
  // 205, not 202.
  fit[OptionPanel].width = std::max({least[OptionPanel].width,
                                     Right(fit[DontOpenOption]) + panel_margin,
                                     fit[DontOpenOption].left + texts.option_mark.width +
                                         texts.dont_open_option.width +
                                         ScaleLength(kTextMargin, dpi)});
  const int button_gap = least[OkButton].left - Right(least[OptionPanel]);
  fit[OkButton].width = std::max(least[OkButton].width, texts.ok_button.width);

  const auto margin = [&](const Place& place) { return least.client.width - Right(place); };
  // Each candidate is the right edge one row needs plus that row's margin in `least`; the widest
  // row wins. The option panel must already have its fitted width here. As the least width is a
  // candidate too, `grown` cannot be negative.
  const int width = std::max({
      least.client.width,
      Right(fit[Title]) + margin(least[MemoryValue]),
      // The link may reach left as far as the credits.
      least[Credits].left + texts.web_link.width + margin(least[WebLink]),
      labels_right + label_gap + figures_width + margin(least[MemoryValue]),
      Right(fit[OptionPanel]) + button_gap + fit[OkButton].width + margin(least[OkButton]),
  });
  const int grown = width - least.client.width;
  fit.client.width = width;

  // What is aligned to the right keeps its distance from the right edge.
  fit[Credits].left += grown;
  fit[WebLink].width = std::max(least[WebLink].width, texts.web_link.width);
  // The right edge moves by `grown` and extra width goes to the left. A link from 200 to 280 that
  // needs 100, in a dialog grown by 10, ends at 290 and starts at 190.
  fit[WebLink].left = Right(least[WebLink]) + grown - fit[WebLink].width;
  for (const auto& [figure, least_figure] : {std::pair{&fit[MemoryValue], &least[MemoryValue]},
                                             std::pair{&fit[FreeValue], &least[FreeValue]}}) {
    figure->left = Right(*least_figure) + grown - figures_width;
    figure->width = figures_width;
  }
  fit[UpperRule].width += grown;
  fit[LowerRule].width += grown;
  fit[OkButton].left = Right(least[OkButton]) + grown - fit[OkButton].width;

  // Down: a band of controls side by side that grows pushes the bands below it down by as
  // much as its most grown bottom edge, each edge given as fitted and least.
  int pushed = 0;
  // The fitted bottoms must already include `pushed`, so each control is moved down before its
  // band is passed in; otherwise growth would be understated. With 5 pushed, a bottom at 40 in
  // `least` and 48 as fitted adds 3, making 8. A band that has not grown adds nothing.
  const auto grow_band = [&](std::initializer_list<std::pair<int, int>> bottoms) {
    int growth = 0;
    for (const auto& [fitted, least_bottom] : bottoms) {
      growth = std::max(growth, fitted - (least_bottom + pushed));
    }
    pushed += growth;
  };
  // Title and icon form one band, so the title pushes only once it passes the icon. With the icon
  // ending at 44, a title bottom going from 30 to 40 pushes nothing, and one reaching 50 pushes 6.
  fit[Title].height = std::max(least[Title].height, texts.title.height);
  // The title may grow down beside the icon.
  grow_band({{std::max(Bottom(fit[Title]), Bottom(least[Icon])),
              std::max(Bottom(least[Title]), Bottom(least[Icon]))}});

  fit[Credits].top += pushed;
  fit[Credits].height = std::max(least[Credits].height, texts.credits_height);
  grow_band({{Bottom(fit[Credits]), Bottom(least[Credits])}});

  fit[WebLink].top += pushed;
  fit[WebLink].height = std::max(least[WebLink].height, texts.web_link.height);
  grow_band({{Bottom(fit[WebLink]), Bottom(least[WebLink])}});

  fit[UpperRule].top += pushed;
  // The memory row comes first because its growth must be in `pushed` before the free row is
  // moved.
  for (const auto& [label, least_label, label_text, figure, least_figure, figure_text] :
       {std::tuple{&fit[MemoryLabel], &least[MemoryLabel], texts.memory_label, &fit[MemoryValue],
                   &least[MemoryValue], texts.memory_value},
        std::tuple{&fit[FreeLabel], &least[FreeLabel], texts.free_label, &fit[FreeValue],
                   &least[FreeValue], texts.free_value}}) {
    label->top += pushed;
    figure->top += pushed;
    label->height = std::max(least_label->height, label_text.height);
    figure->height = std::max(least_figure->height, figure_text.height);
    grow_band({{Bottom(*label), Bottom(*least_label)}, {Bottom(*figure), Bottom(*least_figure)}});
  }

  // The options get no push of their own: their places are relative to the panel and move with it.
  fit[LowerRule].top += pushed;
  fit[OptionPanel].top += pushed;
  fit[OkButton].top += pushed;
  const int option_height =
      std::max({texts.option_mark.height, texts.open_option.height, texts.dont_open_option.height});
  fit[OpenOption].height = std::max(least[OpenOption].height, option_height);
  fit[DontOpenOption].height = std::max(least[DontOpenOption].height, option_height);
  // The space under the lower option is kept when the options grow taller.
  const int panel_bottom_margin =
      least[OptionPanel].height -
      std::max(Bottom(least[OpenOption]), Bottom(least[DontOpenOption]));
  fit[OptionPanel].height = std::max(
      least[OptionPanel].height,
      std::max(Bottom(fit[OpenOption]), Bottom(fit[DontOpenOption])) + panel_bottom_margin);
  fit[OkButton].height = std::max(least[OkButton].height, texts.ok_button.height);
  // Panel and button stand side by side, so the one that grows further down decides, not the sum
  // of both.
  grow_band({{Bottom(fit[OptionPanel]), Bottom(least[OptionPanel])},
             {Bottom(fit[OkButton]), Bottom(least[OkButton])}});

  fit.client.height = least.client.height + pushed;
  return fit;
}

}  // namespace monvirta::layout
