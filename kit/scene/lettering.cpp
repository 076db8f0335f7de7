#include "kit/scene/lettering.h"

#include <fmt/compile.h>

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

const std::vector<PathStep>& Lettering::Cache::outlines(const std::string& text,
                                                        const TextStyle& style) {
  const auto key = std::tuple(text, style.font, style.align, style.spacing);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = set_.find(key); found != set_.end()) return found->second;
  }
  // Set outside the lock, so that threads set different texts at once. Entries are never removed,
  // so a reference to one lasts.
  std::vector<PathStep> steps = outlines_of(text, style);
  const std::lock_guard lock(mutex_);
  return set_.try_emplace(key, std::move(steps)).first->second;
}

std::string Lettering::path(const std::string& text, Point at, Cache& cache) const {
  if (size_ <= 0) return "";
  // Everything is set at one size and scaled, so the game has few fonts and sets each text once.
  constexpr double kSetSize = 100;
  const double scale = size_ / kSetSize;
  const TextStyle style{.font = fmt::format("{} weight={}", family_, weight_),
                        .size = kSetSize,
                        .align = align_,
                        .spacing = spacing_ / scale};
  std::string data;
  for (const PathStep& step : cache.outlines(text, style)) {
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
