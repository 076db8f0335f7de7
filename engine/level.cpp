/*
 * Loads a level folder and refuses it with a `ContentError` where its rules and its artwork
 * disagree. The scenery is read first, then the rules against it, then a solution is worked out
 * from the rules; the members are declared in that order because each needs the one before. The
 * scenes are then surveyed with the puzzles and loose items live, and the figures found are held
 * against the rules. Once built, a level turns the state of a play into the staging that its
 * scenes are drawn from.
 */
#include "engine/level.h"

#include <fmt/format.h>

#include "engine/facts.h"
#include "kit/look.h"

namespace latchkey::engine {
namespace {

using kit::ContentError;
using Figures = kit::ByName<kit::Figure>;

// Checks both directions: first that what the scenes show is in the rules, then that each view in
// the rules can be reached.
void check_ways(const Rules& rules, const kit::Scenery& scenery, const Figures& figures) {
  for (const auto& [scene, figure] : figures) {
    if (!rules.views.contains(scene)) {
      throw ContentError(scenery.where(scene), fmt::format("unknown view \"{}\"", scene));
    }
    for (const kit::Hotspot& hotspot : figure.hotspots) {
      // A hotspot with a touch area must lead to a view whose `back` is this scene; one without
      // must lead to a view with no `back`. So a touchable way from "room" to "desk" needs "desk"
      // to have "room" as its `back`. Two ways to one view in the same scene are refused as well.
      const auto view = rules.views.find(hotspot.to);
      const bool right =
          view != rules.views.end() && view->second.back == (hotspot.touch.empty() ? "" : scene);
      if (!right || std::ranges::count(figure.hotspots, hotspot.to, &kit::Hotspot::to) > 1) {
        throw ContentError(hotspot.where,
                           fmt::format("the rules have no such way to \"{}\"", hotspot.to));
      }
    }
  }
  for (const auto& [label, view] : rules.views) {
    if (view.back.empty() ? scenery.scene_of(label).empty() : !scenery.way_to(label)) {
      throw ContentError(view.where,
                         fmt::format("expected a scene or a hotspot for \"{}\"", label));
    }
  }
}

// The result points into `parts`, so it lasts only as long as that vector is left alone; null
// means no part has the name.
const kit::Part* find_part(const std::vector<kit::Part>& parts, const std::string& name) {
  const auto found = std::ranges::find(parts, name, &kit::Part::name);
  return found == parts.end() ? nullptr : &*found;
}

void check_puzzle(const kit::Figure& figure, const std::string& name, const Names& controls,
                  const kit::Where& scene) {
  const auto parts = figure.puzzles.find(name);
  if (parts == figure.puzzles.end()) {
    throw ContentError(scene, fmt::format("expected <puzzle of=\"{}\">", name));
  }
  // A control that is missing or drawn twice is refused, since controls are looked up by name.
  // Parts that the rules do not mention are let through.
  for (const std::string& control : controls) {
    if (std::ranges::count(parts->second, control, &kit::Part::name) != 1) {
      throw ContentError(scene, fmt::format("expected the puzzle of \"{}\" to have the control "
                                            "\"{}\" once",
                                            name, control));
    }
  }
}

}  // namespace

Level::Level(const std::filesystem::path& art_folder, const std::filesystem::path& folder)
    : scenery_(art_folder, folder),
      rules_(Rules::read(folder / "rules.toml", scenery_)),
      solution_(solve(rules_)) {
  // This must come before `check_scenes()`, because `staging()` copies `items_`.
  for (const std::string& item : rules_.items) items_[item] = scenery_.item_look(item);
  check_scenes();
}

void Level::check_scenes() {
  const kit::Staging opening = staging(Var(rules_));
  // Making everything live at once lets one survey cover all puzzles and held items.
  kit::Staging all_live = opening;
  for (const auto& [name, facts] : all_live.puzzles) all_live.live.insert(name);
  for (const ItemHolder& holder : rules_.holders) all_live.live.insert(holder.item);
  const Figures figures = scenery_.survey(std::move(all_live), opening);
  check_ways(rules_, scenery_, figures);

  for (const auto& [label, view] : rules_.views) {
    const std::string scene = scenery_.scene_of(label);
    const Puzzle* puzzle = rules_.puzzle_on(label);
    // Exit and final views are checked even if no puzzle is set on them. They then have no
    // controls to look for, only the puzzle element itself.
    if (puzzle || view.kind == View::Kind::exit || view.kind == View::Kind::final) {
      check_puzzle(figures.at(scene), staged_puzzle(label), puzzle ? controls_of(*puzzle) : Names{},
                   scenery_.where(scene));
    }
  }
  for (const ItemHolder& holder : rules_.holders) {
    const std::string scene = scenery_.scene_of(holder.view);
    const kit::Part* part = find_part(figures.at(scene).loose, holder.item);
    if (!part) {
      throw ContentError(scenery_.where(scene),
                         fmt::format("expected <item of=\"{}\"> outside any puzzle", holder.item));
    }
    places_[holder.item] = part->area.moved(part->at);
  }
  check_close_ups(figures);
}

void Level::check_close_ups(const kit::ByName<kit::Figure>& figures) const {
  kit::Workings workings;
  for (const Puzzle& puzzle : rules_.puzzles) {
    if (puzzle.family == Family::one_shot) continue;  // It plays by itself when it is shown.
    const bool drop_target =
        puzzle.family == Family::use_target || puzzle.family == Family::exit_door;
    // A drop target is worked by the items dropped on it, so those stand in for controls here.
    workings[puzzle.view] = {.parts = drop_target ? puzzle.takes : controls_of(puzzle),
                             .drop_target = drop_target,
                             .reward = puzzle.reward};
  }
  const auto faults = scenery_.close_up_faults(
      figures, workings, [&](const std::string& view) { return Names{staged_puzzle(view)}; });
  if (!faults.empty()) throw faults.front();
}

// With door view "gate" and exit view "yard", "yard" gives "gate"; any other view gives itself.
std::string Level::staged_puzzle(const std::string& view) const {
  return view == rules_.exit.exit_view ? rules_.exit.door_view : view;
}

kit::Staging Level::staging(const Var& var) const {
  kit::Staging staging{.flags = var.flags(), .items = items_};
  // Starts from all items and drops those whose taken flag is unset, which keeps the order of the
  // rules: from key, coin and rope with only the coin untaken, key and rope remain.
  Names collected = rules_.items;
  std::erase_if(collected, [&](const std::string& item) { return !var.is_set(taken_flag(item)); });
  staging.globals["collected"] = kit::as_fact(collected);
  for (const Puzzle& puzzle : rules_.puzzles) staging.puzzles[puzzle.view] = facts_of(puzzle, var);
  // The final view gets blank facts so that it too has an entry, which `check_scenes()` needs to
  // make it live.
  if (!rules_.exit.final_view.empty()) staging.puzzles[rules_.exit.final_view] = kit::blank_facts();
  return staging;
}

PicturePtr Level::icon(const std::string& item) const {
  return kit().picture(fmt::format(R"(<icon of="{}"/>)", item), {.items = items_});
}

}  // namespace latchkey::engine
