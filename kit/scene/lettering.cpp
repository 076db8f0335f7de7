#include "kit/scene/lettering.h"

#include <fmt/compile.h>

#include <map>

#include "kit/content_error.h"

namespace latchkey::kit {

void Lettering::take(Attributes& attributes) {
  if (auto family = attributes.take("font-family")) family_ = std::move(*family);
  weight_ = int(attributes.take_number("font-weight", weight_));
  size_ = attributes.take_number("font-size", size_);
  spacing_ = attributes.take_number("letter-spacing", spacing_);
  if (const auto anchor = attributes.take("text-anchor")) {
    using enum TextStyle::Align;
    if (anchor != "start" && anchor != "middle" && anchor != "end") {
      throw BadValue("expected \"start\", \"middle\" or \"end\" for \"text-anchor\"");
    }
    align_ = anchor == "start" ? left : anchor == "end" ? right : centre;
  }
}

std::string Lettering::path(const std::string& text, Point at) const {
  if (size_ <= 0) return "";
  // Everything is set at one size and scaled, so the game has few fonts and sets each text once.
  constexpr double kSetSize = 100;
  const double scale = size_ / kSetSize;
  static std::map<std::tuple<std::string, std::string, int, TextStyle::Align, double>,
                  std::vector<PathStep>>
      already_set;
  const auto [found, fresh] =
      already_set.try_emplace({text, family_, weight_, align_, spacing_ / scale});
  if (fresh) {
    found->second = outlines_of(text, {.font = fmt::format("{} weight={}", family_, weight_),
                                       .size = kSetSize,
                                       .align = align_,
                                       .spacing = spacing_ / scale});
  }

  std::string data;
  for (const PathStep& step : found->second) {
    data += step.command;
    for (const Point point : step.points) {
      const Point hundredths = (at + point * scale) * 100;
      fmt::format_to(std::back_inserter(data), FMT_COMPILE("{}e-2 {}e-2 "),
                     std::lround(hundredths.x), std::lround(hundredths.y));
    }
  }
  return data;
}

}  // namespace latchkey::kit
