/*
 * Finds clips by path and presses them the way a player would, through the stage. Searching
 * accepts hidden clips, seeing needs a visible one on the stage, and reaching needs a point where
 * no other clip is in front. Presses, taps and drags go through reaching, so they fail loudly on a
 * covered button.
 */
#include "tests/support/pointer.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "runtime/text.h"

namespace latchkey::testing {
namespace {

void gather(const Clip& parent, std::string_view path, std::vector<Clip*>& found) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : parent.children()) {
    if (child->name == first || child->symbol == first) {
      slash == path.npos ? found.push_back(child.get())
                         : gather(*child, path.substr(slash + 1), found);
    }
    // Searches deeper whether or not this child matched, so a path may skip levels: "a/b" also
    // finds a "b" far below "a".
    gather(*child, path, found);
  }
}

bool shown(const Clip* clip) {
  const Rect bounds = clip->bounds();
  const bool in_sight =
      bounds.empty() ? kStageArea.contains(clip->to_stage()(Point{})) : bounds.overlaps(kStageArea);
  for (; clip; clip = clip->parent()) {
    if (!clip->visible) return false;
  }
  return in_sight;
}

bool within(const Clip* clip, const Clip& ancestor) {
  return clip && (clip == &ancestor || within(clip->parent(), ancestor));
}

}  // namespace

Clip* Pointer::find(std::string_view path) const {
  std::vector<Clip*> found;
  gather(stage_.root(), path, found);
  // Shown clips come first and otherwise keep their order, so a hidden namesake is returned only
  // when none is shown.
  std::ranges::stable_partition(found, shown);
  return found.empty() ? nullptr : found.front();
}

Clip& Pointer::get(std::string_view path) const {
  if (Clip* clip = find(path)) return *clip;
  throw std::runtime_error(fmt::format("there is no clip \"{}\"", path));
}

std::string Pointer::text(std::string_view path) const {
  return dynamic_cast<const Text&>(get(path)).text();
}

bool Pointer::sees(std::string_view path) const {
  const Clip* clip = find(path);
  return clip && shown(clip);
}

std::optional<Point> Pointer::reach(const Clip& clip) const {
  // The centre is tried first, then points around it. For a box from 100 to 150 the x values are
  // 125, 115, 135, 105 and 145.
  constexpr double kShares[] = {0.5, 0.3, 0.7, 0.1, 0.9};
  const Rect box = clip.bounds();
  for (const double down : kShares) {
    for (const double across : kShares) {
      const Point at{box.x + box.width * across, box.y + box.height * down};
      // A hit on a descendant counts as a hit on the clip.
      if (within(stage_.clip_at(at), clip)) return at;
    }
  }
  return std::nullopt;
}

bool Pointer::reaches(std::string_view path) const {
  const Clip* clip = find(path);
  return clip && reach(*clip);
}

void Pointer::press(const Clip& clip) {
  const std::optional<Point> at = reach(clip);
  if (!at) {
    throw std::runtime_error(fmt::format("no press reaches \"{}\" ({})", clip.name, clip.symbol));
  }
  stage_.pointer_down(*at);
}

void Pointer::tap(const Clip& clip) {
  press(clip);
  release();
}

void Pointer::drag(const Clip& clip, Point to) {
  const Point middle = clip.bounds().centre();
  press(clip);
  // Moves by the distance from centre to target, since the press may have landed off centre. With
  // the centre at (100, 100), a press at (90, 100) and a target of (300, 200), the pointer goes to
  // (290, 200).
  stage_.pointer_move(stage_.pointer() + to - middle);
  release();
}

}  // namespace latchkey::testing
