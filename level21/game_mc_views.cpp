/*
 * Shows a view when its frame is entered and moves on when something in it is clicked. `show_view`
 * records the visit, gets a figure in which puzzles and loose items are separate parts, and turns
 * those into clips. Navigation rests on names: the left, right and hotspot clips are named after
 * the view they lead to, and `zoomFun` goes to the view of that name.
 */
#include "kit/puppet.h"
#include "level21/game_mc.h"
#include "level21/puzzles/puzzle_clip.h"

namespace latchkey::level21 {

void GameMc::show_view(const std::string& view_label, const View& view) {
  // Comes first, so that a clue found here already counts in the staging.
  record(view_label, view);
  const std::vector<const Puzzle*> rows = rules().puzzles_on(view_label);
  kit::Staging staging = level_.staging(data());
  for (const Puzzle* puzzle : rows) staging.live.insert(puzzle->id);
  for (const Item& item : rules().items) {
    // An item in a close-up is also live in the view behind it, unless it has a holder. `at`
    // throws for an unknown view, hence the earlier test for an empty `lies_in`.
    const bool in_sight = !item.lies_in.empty() && item.holder.empty() &&
                          rules().views.at(item.lies_in).back == view_label;
    if (item.lies_in == view_label || in_sight) staging.live.insert(item.id);
  }

  const kit::Figure figure = level_.scenery().figure(view_label, std::move(staging));
  // The picture takes the pointer, so that a release anywhere on it reaches this clip.
  add_to_frame().picture = figure.back;
  // `drop` offers items to the puzzles in this list, so those of the last view must go.
  puzzles_.clear();
  for (const Puzzle* puzzle : rows) {
    puzzles_.emplace_back(add_puzzle({*this, *puzzle, figure.puzzles.at(puzzle->id)}));
  }
  for (const kit::Part& part : figure.loose) add_loose_item(part, view);
  level_.scenery().add_front(add_to_frame(), figure);
  add_ways(view, figure);
}

void GameMc::record(const std::string& view_label, const View& view) {
  if (!view.clue.empty()) sharedobj_.set(view.clue);
  // An item's view is not recorded as a place to resume, but its clue still counts.
  if (view.kind == View::Kind::item || view_label == Rules::kExitRoom) return;
  sharedobj_.record_view(view_label);
  // Merely opening the first room is not yet a game worth continuing.
  if (view_label != Rules::kFirstView) sharedobj_.mark_saved();
}

void GameMc::add_loose_item(const kit::Part& part, const View& view) {
  const Item& item = rules().item(part.name);
  Clip& pickup = kit::add_part(item.holder.empty() ? *this : add_to_frame("", item.holder), part);
  pickup.name = item.pickup_name();
  if (item.holder.empty()) pickup.end_with_frame();
  // From across the room it is only a picture.
  if (view.kind == View::Kind::close_up) offer(pickup, item);
}

void GameMc::add_ways(const View& view, const kit::Figure& figure) {
  const auto add_way = [this](const std::string& way, std::string glyph, Point at) {
    kit::add_round_button(*this, level_.kit(), way, {std::move(glyph)}, at).end_with_frame();
  };
  switch (view.kind) {
    case View::Kind::room:
      for (const kit::Hotspot& spot : figure.hotspots) {
        kit::make_pressable(add_to_frame(spot.to).move_to(spot.touch.centre()), spot.touch.width,
                            spot.touch.height);
      }
      add_way(view.left, "left", {26, 250});
      add_way(view.right, "right", {664, 250});
      break;
    case View::Kind::close_up:
      // `downbtn` and, below, `closeBtn` name no view; `zoomFun` translates them.
      add_way("downbtn", "down", {36, 444});
      break;
    case View::Kind::item:
      add_way("closeBtn", "close", {654, 86});
      break;
  }
}

void GameMc::zoomFun(const std::string& clicked) {
  if (clicked == "closeBtn") return close_item_view();
  const std::string& to = clicked == "downbtn" ? rules().views.find(label())->second.back : clicked;
  if (!rules().views.contains(to)) return;
  playsound("arrowsnd");
  go_to(to);
}

void GameMc::close_item_view() {
  // `press_item` opened this view, after it had set `lastFrame_` and hidden the item. The item
  // shows again here, unless it has been used up and leaves the list.
  const Item& shown = *rules().item_that_opens(label());
  inventory_->visibletrue(shown);
  playsound("arrowsnd");
  if (data().is_set(shown.used_up)) inventory_->visiblefalse(shown);
  go_to(lastFrame_);
}

}  // namespace latchkey::level21
