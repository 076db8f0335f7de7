/*
 * Finds a way to win by working back from the exit door. To finish a puzzle it first obtains the
 * items and brings about the flags that the puzzle needs, which can mean finishing others, and so
 * on down. Each step is applied to the variables as it is recorded, so what is already met is not
 * done again. If a need cannot be met, it throws an error placed at the puzzle it was working on.
 */
#include "engine/solution.h"

#include <fmt/format.h>

#include <set>

namespace latchkey::engine {
namespace {

class Solver {
 public:
  explicit Solver(const Rules& rules) : rules_(rules), var_(rules) {}

  std::vector<Step> run() {
    finish(*rules_.puzzle_on(rules_.exit.door_view));
    return std::move(steps_);
  }

 private:
  void finish(const Puzzle& puzzle) {
    if (var_.solved(puzzle)) return;
    // A puzzle that is still under way has come up again among its own needs, so no order of steps
    // could work.
    if (std::ranges::count(under_way_, &puzzle)) give_up("it needs itself to be solved first");
    under_way_.push_back(&puzzle);
    for (const std::string& item : puzzle.takes) obtain(item);
    for (const std::string& flag : puzzle.guards) bring_about(flag);
    // An item that a puzzle uses up is its clue, whether or not a guard insists on it.
    const ItemView* clue = rules_.opened_by(puzzle.consumes);
    if (clue && clue->item != kBox && !gone_.contains(clue->item)) look_at(clue->view);
    reach(puzzle.view);
    for (const std::string& item : puzzle.takes) {
      // Inserting fails if an earlier puzzle has used the item up, as each can be used only once.
      if (!gone_.insert(item).second) give_up(fmt::format("\"{}\" is gone by then", item));
    }
    gone_.insert(puzzle.consumes);
    record({Step::Kind::solve, puzzle.view});
    under_way_.pop_back();
  }

  void obtain(const std::string& item) {
    if (item == kBox) return bring_about(kBoxFull);
    if (var_.is_set(taken_flag(item))) return;
    const std::string view = rules_.source_of(item);
    // An item that does not lie about is a puzzle's reward, and finishing that puzzle also marks
    // it as taken.
    if (!rules_.holder_of(item)) return finish(*rules_.puzzle_on(view));
    reach(view);
    record({Step::Kind::take, view, item});
  }

  void bring_about(const std::string& flag) {
    if (var_.is_set(flag)) return;
    // A flag for a taken item is met by getting that item, not by looking for a view that sets it.
    const auto item = std::ranges::find(rules_.items, flag, taken_flag);
    if (item != rules_.items.end()) return obtain(*item);
    const std::string view = rules_.setter_of(flag);
    if (view.empty()) give_up(fmt::format("nothing sets \"{}\"", flag));
    rules_.views.at(view).clue_flag == flag ? look_at(view) : finish(*rules_.puzzle_on(view));
  }

  void look_at(const std::string& view) {
    const Puzzle* puzzle = rules_.puzzle_on(view);
    // Here a look is recorded as solving, since the view's puzzle is a one-shot.
    if (puzzle && puzzle->family == Family::one_shot) return finish(*puzzle);
    // Any earlier step on the view has set its clue flag already.
    if (std::ranges::count(steps_, view, &Step::view)) return;
    reach(view);
    record({Step::Kind::look, view});
  }

  void reach(const std::string& view) {
    const ItemView* item_view = rules_.item_view(view);
    if (!item_view) {
      if (!walkable_.contains(view)) give_up(fmt::format("nothing leads to \"{}\"", view));
    } else if (item_view->item != kBox) {
      obtain(item_view->item);
      // The view opens from its item, so it is out of reach once that is used up.
      if (gone_.contains(item_view->item) || var_.is_set(item_view->used_up)) {
        give_up(fmt::format("\"{}\" is gone before \"{}\" is done with", item_view->item, view));
      }
    }
  }

  std::set<std::string> walk() const {
    std::set<std::string> seen;
    // Follows arrows and hotspots from the first view. The seen set ends the loops that arrows
    // form, and empty labels are arrows that are not shown.
    for (Names ahead{Rules::kFirstView}; !ahead.empty();) {
      const std::string label = ahead.back();
      ahead.pop_back();
      if (label.empty() || !seen.insert(label).second) continue;
      const View& view = rules_.views.at(label);
      ahead.insert(ahead.end(), {view.left, view.right});
      for (const View::Hotspot& hotspot : view.hotspots) ahead.push_back(hotspot.to);
    }
    return seen;
  }

  void record(Step step) {
    step.apply(rules_, var_);
    steps_.push_back(std::move(step));
  }

  [[noreturn]] void give_up(std::string_view reason) const {
    // Needs a puzzle under way, which holds for every call made from within `finish()`.
    throw kit::ContentError(under_way_.back()->where, fmt::format("no way to win: {}", reason));
  }

  const Rules& rules_;
  // Has to stay below `rules_`, which the walk reads while the members are being initialised.
  const std::set<std::string> walkable_ = walk();
  Var var_;
  std::set<std::string> gone_;
  std::vector<const Puzzle*> under_way_;
  std::vector<Step> steps_;
};

}  // namespace

void Step::apply(const Rules& rules, Var& var) const {
  // Whatever the step, being on the view sets its clue flag.
  var.set(rules.views.at(view).clue_flag);
  if (kind == Kind::take) var.set(taken_flag(item));
  if (kind != Kind::solve) return;
  const Puzzle& puzzle = *rules.puzzle_on(view);
  for (const std::string& placed : puzzle.takes) var.set(placed_flag(placed));
  var.set(puzzle.done);
  if (!puzzle.reward.empty()) var.set(taken_flag(puzzle.reward));
}

std::vector<Step> solve(const Rules& rules) { return Solver(rules).run(); }

}  // namespace latchkey::engine
