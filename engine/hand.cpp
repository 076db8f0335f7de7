#include "engine/hand.h"

#include <utility>

#include "engine/game_clip.h"
#include "engine/inventory.h"
#include "engine/puzzles/reward_clip.h"
#include "runtime/stage.h"

namespace latchkey::engine {

Hand::Hand(Stage& stage, GameClip& game, Inventory& inventory)
    : Clip(stage), game_(game), inventory_(inventory) {
  inventory.child("mc")->on(Event::press, "press_fun", [this](Clip& item) { press(item); });
  on(Event::any_release, "reles_fun", [this] { release(); });
  on(Event::pointer_leave, "leave_fun", [this] {
    if (held_) let_go();
  });
}

void Hand::offer(Clip& pickup) {
  pickup.visible = !game_.var().is_set(taken_flag(pickup.name));
  pickup.area = pickup.own_bounds().at_least(kTouchSize);
  pickup.input = Input::as_one;
  pickup.hand_cursor = true;
  pickup.on(Event::press, "taken_fun", [this, &pickup] { take(pickup); });
}

void Hand::take(Clip& pickup) {
  game_.device().sound().play("click");
  after(50, [this] { game_.device().sound().play("collect"); });
  pickup.off(Event::press, "taken_fun");
  game_.var().set(taken_flag(pickup.name));
  inventory_.fly_in(pickup);
}

void Hand::press(Clip& item) {
  if (held_) return;
  game_.device().sound().play("catch");
  inventory_.lift(item, stage().pointer());
  held_ = item;

  const Rules& rules = game_.rules();
  const ItemView* item_view = rules.item_view(game_.label()) ? nullptr : rules.opened_by(item.name);
  if (item_view && !open(*item_view, item)) return;
  // An item that opened the level's last item view stays where it was pressed. Any other follows
  // the pointer, so a box's items can go straight into it if its view comes first.
  if (!item_view || item_view != &rules.item_views.back()) stage().start_drag(item);
}

bool Hand::open(const ItemView& item_view, Clip& item) {
  if (item.name == item_view.item) item.visible = false;
  // Until it is full, the box is either in the inventory or on its view, never both.
  if (item_view.item == kBox && !game_.var().is_set(kBoxFull)) {
    if (item.name == kBox) release();
    inventory_.remove_item(kBox);
  }
  game_.open_item_view(item_view.view);
  return bool(held_);
}

void Hand::release() {
  if (!held_) return;
  Clip* const target = game_.child("door1") ? game_.child("door1") : game_.child("board6");
  const bool hit = target && static_cast<RewardClip*>(target)->receive(*held_);
  const Clip& item = let_go();
  game_.device().sound().play(hit ? "drop" : "dropfail");
  if (hit) inventory_.remove_item(item.name);
}

Clip& Hand::let_go() {
  Clip& item = *std::exchange(held_, {});
  stage().stop_drag();
  inventory_.put_back(item);
  return item;
}

}  // namespace latchkey::engine
