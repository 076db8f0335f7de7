#include "tools/player/touch_areas.h"

#include <fmt/format.h>

namespace latchkey::tools {
namespace {

constexpr double kSlack = 0.05;

struct Area {
  std::string name;
  Rect box;
};

/// Of a slot in level 21's column: whether the edge of the column cuts it.
bool scrolled_away(const Clip& clip) {
  if (clip.symbol != "containermc" || !clip.mask) return false;
  return clip.bounds().intersected(clip.mask->bounds()).height < clip.bounds().height - kSlack;
}

/// Leaves out what scrolls or slides out of sight on purpose.
void gather(const Clip& clip, std::vector<Area>& areas) {
  if (!clip.visible || clip.input == Input::off || clip.name == "walk") return;
  if (clip.name == "invMc") return areas.push_back({"the inventory bar", clip.own_bounds()});
  if (scrolled_away(clip)) return;
  if (clip.hand_cursor && clip.name != "pauseBtn") areas.push_back({clip.name, clip.bounds()});
  for (const auto& child : clip.children()) gather(*child, areas);
}

/// A slide's piece stands on its node, and what a click reveal uncovered lies in front of its
/// part, which takes a press only where that does not.
bool stacked_on_purpose(const Area& below, const Area& above) {
  const bool piece = below.name.starts_with('m') && above.name.starts_with('b') &&
                     above.box.contains(below.box.centre());
  return piece || below.name.starts_with("hit");
}

}  // namespace

std::vector<std::string> touch_faults(const Clip& game) {
  std::vector<Area> areas{{"the shell's bar", {0, 0, 236, 50}}, {"the banner", {480, 0, 320, 50}}};
  gather(game, areas);

  std::vector<std::string> faults;
  const auto report = [&](const Area& area, const std::string& fault) {
    const Point centre = area.box.centre();
    faults.push_back(fmt::format("on {}: {} ({:.0f} by {:.0f} at {:.0f}, {:.0f}) {}", game.label(),
                                 area.name, area.box.width, area.box.height, centre.x, centre.y,
                                 fault));
  };
  for (auto area = areas.begin(); area != areas.end(); ++area) {
    const Rect inner = area->box.grown(-kSlack);
    if (std::min(area->box.width, area->box.height) < kTouchSize - kSlack)
      report(*area, "is too small");
    if (inner.intersected(kStageArea).width < inner.width - kSlack ||
        inner.intersected(kStageArea).height < inner.height - kSlack) {
      report(*area, "is not all on the stage");
    }
    for (auto other = areas.begin(); other != area; ++other) {
      if (inner.overlaps(other->box) && !stacked_on_purpose(*other, *area)) {
        report(*area, "overlaps " + other->name);
      }
    }
  }
  return faults;
}

}  // namespace latchkey::tools
