#include "ui/common/about_fit.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace monvirta::layout {
namespace {

Place ScalePlace(const Place& place, int dpi) {
  const int left = ScaleLength(place.left, dpi);
  const int top = ScaleLength(place.top, dpi);
  return {left, top, ScaleLength(Right(place), dpi) - left, ScaleLength(Bottom(place), dpi) - top};
}

// An option's place scaled where it lies in the dialog, then given inside the panel again.
Place ScaleInside(const Place& panel, const Place& option, int dpi) {
  const Place scaled_panel = ScalePlace(panel, dpi);
  Place scaled = ScalePlace(
      {panel.left + option.left, panel.top + option.top, option.width, option.height}, dpi);
  scaled.left -= scaled_panel.left;
  scaled.top -= scaled_panel.top;
  return scaled;
}

AboutLayout ScaleAbout(const AboutLayout& about, int dpi) {
  AboutLayout scaled = about;
  scaled.client = {ScaleLength(about.client.width, dpi), ScaleLength(about.client.height, dpi)};
  scaled.icon_size = ScaleLength(about.icon_size, dpi);
  scaled.icon = ScalePlace(about.icon, dpi);
  scaled.title = ScalePlace(about.title, dpi);
  scaled.credits = ScalePlace(about.credits, dpi);
  scaled.web_link = ScalePlace(about.web_link, dpi);
  scaled.upper_rule = ScalePlace(about.upper_rule, dpi);
  scaled.memory_label = ScalePlace(about.memory_label, dpi);
  scaled.free_label = ScalePlace(about.free_label, dpi);
  scaled.memory_value = ScalePlace(about.memory_value, dpi);
  scaled.free_value = ScalePlace(about.free_value, dpi);
  scaled.lower_rule = ScalePlace(about.lower_rule, dpi);
  scaled.option_panel = ScalePlace(about.option_panel, dpi);
  scaled.ok_button = ScalePlace(about.ok_button, dpi);
  scaled.open_option = ScaleInside(about.option_panel, about.open_option, dpi);
  scaled.dont_open_option = ScaleInside(about.option_panel, about.dont_open_option, dpi);
  return scaled;
}

}  // namespace

int ScaleLength(int length_at_96, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(length_at_96) * dpi / 96));
}

AboutLayout FitAboutLayout(const AboutTextSizes& texts, int dpi) {
  const AboutLayout least = ScaleAbout(kAbout, dpi);
  AboutLayout fit = least;

  // Across. The gaps and right margins are the layout's own, scaled.
  fit.title.width = std::max(least.title.width, texts.title.width);
  fit.memory_label.width = std::max(least.memory_label.width, texts.memory_label.width);
  fit.free_label.width = std::max(least.free_label.width, texts.free_label.width);
  const int label_gap =
      least.memory_value.left - std::max(Right(least.memory_label), Right(least.free_label));
  const int labels_right = std::max(Right(fit.memory_label), Right(fit.free_label));
  const int figures_width =
      std::max({least.memory_value.width, texts.memory_value.width, texts.free_value.width});

  fit.open_option.width =
      std::max(least.open_option.width, texts.option_mark.width + texts.open_option.width);
  const int option_gap = least.dont_open_option.left - Right(least.open_option);
  fit.dont_open_option.left =
      std::max(least.dont_open_option.left, Right(fit.open_option) + option_gap);
  fit.dont_open_option.width = std::max(least.dont_open_option.width,
                                        texts.option_mark.width + texts.dont_open_option.width);
  const int panel_margin = least.option_panel.width - Right(least.dont_open_option);
  fit.option_panel.width =
      std::max(least.option_panel.width, Right(fit.dont_open_option) + panel_margin);
  const int button_gap = least.ok_button.left - Right(least.option_panel);
  fit.ok_button.width = std::max(least.ok_button.width, texts.ok_button.width);

  const auto margin = [&](const Place& place) { return least.client.width - Right(place); };
  const int width = std::max({
      least.client.width,
      Right(fit.title) + margin(least.memory_value),
      // The link may reach left as far as the credits.
      least.credits.left + texts.web_link.width + margin(least.web_link),
      labels_right + label_gap + figures_width + margin(least.memory_value),
      Right(fit.option_panel) + button_gap + fit.ok_button.width + margin(least.ok_button),
  });
  const int grown = width - least.client.width;
  fit.client.width = width;

  // What is aligned to the right keeps its distance from the right edge.
  fit.credits.left += grown;
  fit.web_link.width = std::max(least.web_link.width, texts.web_link.width);
  fit.web_link.left = Right(least.web_link) + grown - fit.web_link.width;
  for (const auto& [figure, least_figure] : {std::pair{&fit.memory_value, &least.memory_value},
                                             std::pair{&fit.free_value, &least.free_value}}) {
    figure->left = Right(*least_figure) + grown - figures_width;
    figure->width = figures_width;
  }
  fit.upper_rule.width += grown;
  fit.lower_rule.width += grown;
  fit.ok_button.left = Right(least.ok_button) + grown - fit.ok_button.width;

  // Down: a band of controls side by side that grows pushes the bands below it down by as
  // much as its most grown bottom edge, each edge given as fitted and least.
  int pushed = 0;
  const auto grow_band = [&](std::initializer_list<std::pair<int, int>> bottoms) {
    int growth = 0;
    for (const auto& [fitted, least_bottom] : bottoms) {
      growth = std::max(growth, fitted - (least_bottom + pushed));
    }
    pushed += growth;
  };
  fit.title.height = std::max(least.title.height, texts.title.height);
  // The title may grow down beside the icon.
  grow_band({{std::max(Bottom(fit.title), Bottom(least.icon)),
              std::max(Bottom(least.title), Bottom(least.icon))}});

  fit.credits.top += pushed;
  fit.credits.height = std::max(least.credits.height, texts.credits_height);
  grow_band({{Bottom(fit.credits), Bottom(least.credits)}});

  fit.web_link.top += pushed;
  fit.web_link.height = std::max(least.web_link.height, texts.web_link.height);
  grow_band({{Bottom(fit.web_link), Bottom(least.web_link)}});

  fit.upper_rule.top += pushed;
  for (const auto& [label, least_label, label_text, figure, least_figure, figure_text] :
       {std::tuple{&fit.memory_label, &least.memory_label, texts.memory_label, &fit.memory_value,
                   &least.memory_value, texts.memory_value},
        std::tuple{&fit.free_label, &least.free_label, texts.free_label, &fit.free_value,
                   &least.free_value, texts.free_value}}) {
    label->top += pushed;
    figure->top += pushed;
    label->height = std::max(least_label->height, label_text.height);
    figure->height = std::max(least_figure->height, figure_text.height);
    grow_band({{Bottom(*label), Bottom(*least_label)}, {Bottom(*figure), Bottom(*least_figure)}});
  }

  fit.lower_rule.top += pushed;
  fit.option_panel.top += pushed;
  fit.ok_button.top += pushed;
  const int option_height =
      std::max({texts.option_mark.height, texts.open_option.height, texts.dont_open_option.height});
  fit.open_option.height = std::max(least.open_option.height, option_height);
  fit.dont_open_option.height = std::max(least.dont_open_option.height, option_height);
  const int panel_bottom_margin =
      least.option_panel.height -
      std::max(Bottom(least.open_option), Bottom(least.dont_open_option));
  fit.option_panel.height = std::max(
      least.option_panel.height,
      std::max(Bottom(fit.open_option), Bottom(fit.dont_open_option)) + panel_bottom_margin);
  fit.ok_button.height = std::max(least.ok_button.height, texts.ok_button.height);
  grow_band({{Bottom(fit.option_panel), Bottom(least.option_panel)},
             {Bottom(fit.ok_button), Bottom(least.ok_button)}});

  fit.client.height = least.client.height + pushed;
  return fit;
}

}  // namespace monvirta::layout
