/*
 * Builds a view from the level's scenery and the flags in Var, and handles the ways out of it.
 * Flags change before the picture is made, since the staging reads them. The navigation buttons
 * outlast a view, so they are shown or hidden again on each entry.
 */
#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/puzzles/families.h"
#include "kit/controls.h"
#include "kit/puppet.h"

namespace latchkey::engine {

kit::Staging GameClip::staging_for(const std::string& view_label) const {
  kit::Staging staging = level_.staging(var_);
  staging.limit = level_.scenery().framing().visible;  // The bar covers the rest.
  staging.live.insert(level_.staged_puzzle(view_label));
  for (const ItemHolder& holder : rules().holders) {
    // A mirrored item can also be seen from the view that lies behind its own. If its holder is on
    // view A and A's back is B, it is live on both A and B.
    const bool mirrored =
        !holder.mirror.empty() && rules().views.at(holder.view).back == view_label;
    if (holder.view == view_label || mirrored) staging.live.insert(holder.item);
  }
  return staging;
}

void GameClip::show_view(const std::string& view_label, const View& view) {
  // An animation may be cut short by leaving the view, so its win is recorded here, before
  // staging_for reads the flags.
  if (winning_) record_solved(*winning_);
  var_.set(view.clue_flag);

  const bool idle_back_button = view.kind == View::Kind::exit && rules().exit.back_button;
  child("back_btn")->visible = !view.back.empty() || idle_back_button;
  child("left_btn")->visible = !view.left.empty();
  child("right_btn")->visible = !view.right.empty();
  child("closebtn")->visible = view.kind == View::Kind::item;

  const kit::Figure figure = level_.scenery().figure(view_label, staging_for(view_label));
  kit::add_picture(add_to_frame(), figure.back);
  for (const View::Hotspot& hotspot : view.hotspots) add_hotspot(hotspot, figure);
  const auto parts = figure.puzzles.find(level_.staged_puzzle(view_label));
  if (parts != figure.puzzles.end()) add_puzzle(*this, view_label, parts->second);
  for (const kit::Part& part : figure.loose) add_loose_item(part, view_label);
  level_.scenery().add_front(add_to_frame(), figure);
}

void GameClip::add_hotspot(const View::Hotspot& hotspot, const kit::Figure& figure) {
  const auto place = std::ranges::find(figure.hotspots, hotspot.to, &kit::Hotspot::to);
  // A hotspot that the scenery has no place for gets no clip, so it cannot be clicked.
  if (place == figure.hotspots.end()) return;
  const Rect& touch = place->touch;
  kit::make_pressable(add_to_frame(hotspot.name).move_to(touch.centre()), touch.width, touch.height)
      .on(Event::click, "open", [this, &hotspot] { go_to(hotspot.to); });
}

void GameClip::add_loose_item(const kit::Part& part, const std::string& view_label) {
  const ItemHolder& holder = *rules().holder_of(part.name);
  if (holder.view == view_label) {
    add_list_fun(kit::add_part(add_to_frame("", holder.symbol), part));
    return;
  }
  // The mirror is nameless and takes no input: the item can be picked up only on its holder's
  // view.
  Clip& mirror = add_to_frame("", holder.mirror).move_to(part.at);
  mirror.picture = part.faces[0];
  mirror.input = Input::off;
  mirror.visible = part.shows > 0;
}

void GameClip::follow(std::string View::*way) {
  const auto view = rules().views.find(label());
  if (view != rules().views.end()) go_to(view->second.*way);
}

void GameClip::open_item_view(const std::string& view) {
  // Hand::press opens no item view while one is shown, so the frame kept here is not overwritten
  // by that route.
  var_.cframe = frame();
  go_to(view);
}

void GameClip::close_item_view() {
  device_.sound().play("button");
  const ItemView& shown = *rules().item_view(label());
  // Hand::open takes a box that is not full out of the inventory, so closing the view has to fly
  // it back in. Once it is full, kBoxTaken is set as well, and later closings treat it like any
  // other item.
  if (shown.item == kBox && !var_.is_set(kBoxTaken)) {
    if (var_.is_set(kBoxFull)) var_.set(kBoxTaken);
    inventory_->fly_in(*child("board6")->child(kBox));
  } else if (var_.is_set(shown.used_up)) {
    remove_inv_item(shown.item);
  } else if (Clip* item = inventory_->find(shown.item)) {
    // Hand::open hid the item when it was pressed to open its own view.
    item->visible = true;
  }
  // The jump comes last, as fly_in must first adopt the box out of the view that is being left.
  go_to(var_.cframe);
}

}  // namespace latchkey::engine
