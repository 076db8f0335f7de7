/*
 * Loads the level, refuses a folder whose rules and scenes disagree, and describes a play to the
 * scenes. The constructor reads the scenery, then the rules, gathers the looks and icons of the
 * items, and checks the views last, so a Level that has been built has passed its checks. Nothing
 * in it changes afterwards: staging() works out a fresh set of facts from the flags in the Data it
 * is given. The checks lean on the same staging, made from an empty Data.
 */
#include "level21/level.h"

#include <fmt/format.h>

#include "kit/look.h"
#include "kit/scene/values.h"

namespace latchkey::level21 {
namespace {

using kit::as_fact;
using kit::to_text;

kit::Facts facts_of(const Puzzle& puzzle, const Rules& rules, const Data& data) {
  kit::Facts facts = kit::blank_facts();
  puzzle.answer.add_to(facts);
  if (!puzzle.start.empty()) kit::set_count(facts, puzzle.start.size());
  std::vector<int> placed;
  // One entry for each place, in order: a board of three with only its second place filled gives
  // 0, 1, 0.
  for (const Place& place : puzzle.places) placed.push_back(data.is_set(place.flag));
  const bool solved = data.is_set(puzzle.done);
  facts["start"] = as_fact(puzzle.start);
  facts["items"] = as_fact(puzzle.takes);
  facts["placed"] = as_fact(placed);
  facts["reward"] = puzzle.reward;
  // The test for an empty reward comes first, so that no item is looked up for a puzzle that gives
  // nothing.
  facts["taken"] = to_text(!puzzle.reward.empty() && data.is_set(rules.item(puzzle.reward).taken));
  facts["done"] = puzzle.done;
  // Progress is all or nothing here. Whoever wants a point between, as the guide does for a door
  // lock, overwrites it afterwards.
  facts["solved"] = facts["progress"] = to_text(solved);
  // Only a puzzle whose full flag exists and is still unset is in the board phase.
  facts["phase"] = puzzle.full.empty() || data.is_set(puzzle.full) ? "puzzle" : "board";
  return facts;
}

/// The controls that a puzzle's clip works, as the scenes name them.
std::vector<std::string> controls_of(const Puzzle& puzzle) {
  // Names that the puzzle lacks go in as empty strings and are erased at the end.
  std::vector<std::string> names{puzzle.reward, puzzle.zone};
  const auto add_numbered = [&](const char* stem, std::size_t count) {
    for (std::size_t i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
  };
  // Numbers start at 1, as in the lookups by the clips: three targets ask for b1, b2 and b3.
  if (puzzle.family == Family::code_lock) add_numbered("b", puzzle.answer.targets.size());
  if (puzzle.family == Family::sequence_pad) add_numbered("S", puzzle.answer.faces.size());
  if (puzzle.family == Family::click_reveal) names.push_back(puzzle.done);
  if (puzzle.family == Family::cup) names.push_back("reading");
  // A board finds the clip of each place by the id of the item at the same index, so each item
  // needs a control.
  if (!puzzle.places.empty()) names.insert(names.end(), puzzle.takes.begin(), puzzle.takes.end());
  add_numbered("M", puzzle.start.size());
  std::erase(names, "");
  return names;
}

}  // namespace

// The rules are read with the help of the scenery, so scenery_ must stay declared before rules_ in
// the class.
Level::Level(const std::filesystem::path& art_folder, const std::filesystem::path& folder)
    : scenery_(art_folder, folder, kFraming), rules_(Rules::read(folder / "rules.toml", scenery_)) {
  // All the looks are gathered before the first icon is drawn, because each picture is given the
  // whole table. The checks below need it too, through staging().
  for (const Item& item : rules_.items) looks_[item.id] = scenery_.item_look(item.id);
  for (const Item& item : rules_.items) {
    icons_.push_back(kit().picture(fmt::format(R"(<icon of="{}"/>)", item.id), {.items = looks_}));
  }
  check_scenes();
}

void Level::check_scenes() {
  const kit::Staging opening = staging({});
  kit::Staging all_live = opening;
  for (const Puzzle& puzzle : rules_.puzzles) all_live.live.insert(puzzle.id);
  for (const Item& item : rules_.items) all_live.live.insert(item.id);
  kit::ByName<kit::Figure> figures = scenery_.survey(std::move(all_live), opening);

  for (const auto& [label, view] : rules_.views) {
    // A close-up is checked in the scene that it goes back to; other views are looked up under
    // their own label.
    const std::string& scene = view.back.empty() ? label : view.back;
    const auto expect = [&](bool found, const std::string& what) {
      if (!found) throw kit::ContentError(scenery_.where(scene), "expected " + what);
    };
    const auto has = [](const std::vector<kit::Part>& parts, const std::string& name) {
      return std::ranges::count(parts, name, &kit::Part::name) == 1;
    };
    expect(scenery_.scene_of(label) == scene, fmt::format("a scene or a hotspot for {}", label));
    kit::Figure& figure = figures[scene];
    for (const Puzzle* puzzle : rules_.puzzles_on(label)) {
      // This has to come before the controls, because the [] below would add an empty entry for a
      // puzzle that is not there.
      expect(figure.puzzles.contains(puzzle->id), fmt::format("the puzzle {}", puzzle->id));
      for (const std::string& control : controls_of(*puzzle)) {
        expect(has(figure.puzzles[puzzle->id], control),
               fmt::format("{} to have the control \"{}\" once", puzzle->id, control));
      }
    }
    for (const Item& item : rules_.items) {
      if (item.lies_in == label) expect(has(figure.loose, item.id), "the item " + item.id);
    }
  }
  check_close_ups(figures);
}

void Level::check_close_ups(const kit::ByName<kit::Figure>& figures) const {
  kit::Workings workings;
  for (const Puzzle& puzzle : rules_.puzzles) {
    workings[puzzle.id] = {.parts = controls_of(puzzle), .reward = puzzle.reward};
  }
  const auto faults = scenery_.close_up_faults(figures, workings, [&](const std::string& view) {
    std::vector<std::string> live;
    for (const Puzzle* puzzle : rules_.puzzles_on(view)) live.push_back(puzzle->id);
    return live;
  });
  // Only the first fault is reported, so a folder with several takes several runs to put right.
  if (!faults.empty()) throw faults.front();
}

kit::Staging Level::staging(const Data& data) const {
  kit::Staging staging{.items = looks_};
  for (const std::string& flag : rules_.flags()) staging.flags[flag] = data.is_set(flag);
  std::vector<std::string> collected;
  for (const Item& item : rules_.items) {
    if (data.is_set(item.taken)) collected.push_back(item.id);
  }
  staging.globals["collected"] = as_fact(collected);
  for (const Puzzle& puzzle : rules_.puzzles) {
    staging.puzzles[puzzle.id] = facts_of(puzzle, rules_, data);
  }
  return staging;
}

}  // namespace latchkey::level21
