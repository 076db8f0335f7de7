/*
 * Plans the way out by a depth-first search from the guards of the exit doors. Planner::finish
 * first plans what a view needs and then appends the view's own step, so steps come out in playing
 * order. Step::apply carries one of them out on the flags alone, leaving the inventory as it is.
 */
#include "level21/solution.h"

namespace latchkey::level21 {
namespace {

/// Lists the steps that a view's business needs, and then that business itself.
class Planner {
 public:
  explicit Planner(const Rules& rules) : rules_(rules) {}

  void finish(const std::string& view) {
    // The view is marked before its needs are followed, so one that is needed twice is listed
    // once, and needs that form a circle cannot recurse for ever.
    if (!planned_.insert(view).second) return;
    // A view that opens from an inventory slot needs that item first.
    if (const Item* opener = rules_.item_that_opens(view)) obtain(*opener);
    const std::vector<const Puzzle*> puzzles = rules_.puzzles_on(view);
    for (const Puzzle* puzzle : puzzles) {
      for (const std::string& id : puzzle->takes) obtain(rules_.item(id));
      if (!puzzle->guard.empty()) finish(rules_.setter_of(puzzle->guard));
    }
    const auto lying = std::ranges::find(rules_.items, view, &Item::lies_in);
    if (!puzzles.empty()) {
      // One step stands for all the puzzles on the view, and names the reward of the first, which
      // may be empty.
      steps.push_back({Step::Kind::solve, view, puzzles[0]->reward});
    } else if (lying != rules_.items.end()) {
      steps.push_back({Step::Kind::take, view, lying->id});
    } else {
      steps.push_back({Step::Kind::look, view});
    }
  }

  std::vector<Step> steps;

 private:
  void obtain(const Item& item) { finish(rules_.source_of(item)); }

  const Rules& rules_;
  std::set<std::string> planned_;
};

}  // namespace

void Step::apply(const Rules& rules, Data& data) const {
  data.flags.insert(rules.views.at(view).clue);
  if (!item.empty()) data.flags.insert(rules.item(item).taken);
  for (const Puzzle* puzzle : rules.puzzles_on(view)) {
    data.flags.insert({puzzle->done, puzzle->full});
    for (const Place& place : puzzle->places) data.flags.insert(place.flag);
  }
  // Clue, done and full may be empty names, so the empty flag is removed once at the end.
  data.flags.erase("");
}

std::vector<Step> solve(const Rules& rules) {
  Planner planner(rules);
  for (const Puzzle* door : rules.puzzles_on(Rules::kExitRoom)) {
    planner.finish(rules.setter_of(door->guard));
  }
  return planner.steps;
}

}  // namespace latchkey::level21
