/*
 * Keeps the carried items in a row that scrolls behind a window of six slots. items_ holds the
 * order and home_of derives each place from it, so a change to the list has to be followed by
 * moving the clips. An item is a child of the strip while in its slot and of the bar itself while
 * flying or in hand, and the methods tell the two apart by its parent.
 */
#include "engine/inventory.h"

#include <span>

#include "engine/game_clip.h"
#include "kit/controls.h"

namespace latchkey::engine {
namespace {

constexpr double kRow = 445, kFirstSlot = 75, kSlotPitch = 100;
constexpr int kSlotsInView = 6;

}  // namespace

Inventory::Inventory(Stage& stage, GameClip& game) : Clip(stage, "invMc"), game_(game) {
  const kit::Kit& kit = game.level().kit();
  picture = kit.picture("<inventory-bar/>");
  area = Rect{0, 408, kStageArea.width, 72};
  Clip& window = add();
  // The first slot is centred on 75, so the window runs from 25 to 625, clear of the scroll
  // buttons.
  window.area = Rect{kFirstSlot - kSlotPitch / 2, area->y, kSlotsInView * kSlotPitch, area->height};

  strip_ = &add("mc").move_to({0, kRow});
  strip_->mask = window;
  Clip& slots = strip_->add();
  const PicturePtr slot = kit.picture("<inventory-slot/>");
  // There is a slot for every item in the rules, and at least enough to fill the window.
  for (int i = 0; i < std::max(kSlotsInView, int(game.rules().items.size())); ++i) {
    kit::add_picture(slots, slot, {kFirstSlot + i * kSlotPitch, 0});
  }

  // "Lbtn" moves the strip to the left, which brings what is on the right into view.
  add_scroll_button("Rbtn", "left", {650, kRow}, +1);
  add_scroll_button("Lbtn", "right", {700, kRow}, -1);
  on(Event::frame, "eve_fun", [this] { scroll(); });
  scroll();
}

void Inventory::add_scroll_button(std::string button_name, std::string glyph, Point at,
                                  int direction) {
  Clip& button = kit::add_round_button(*this, game_.level().kit(), std::move(button_name),
                                       {std::move(glyph)}, at);
  button.on(Event::roll_over, "over", [this, &button, direction] {
    button.glow = Glow{.blur = 7, .strength = 3};
    speed_ = 10 * direction;
  });
  button.on(Event::roll_out, "out", [this, &button] {
    button.glow.reset();
    speed_ = 0;
  });
}

double Inventory::leftmost_scroll() const {
  // Eight items give -200, which brings the last two into view; six or fewer give 0, so nothing
  // scrolls.
  return -kSlotPitch * std::max(int(items_.size()) - kSlotsInView, 0);
}

void Inventory::scroll() {
  if (speed_ != 0) target_x_ = std::clamp(target_x_ + speed_, leftmost_scroll(), 0.0);
  // The strip covers a fifth of the remaining way on each call: a gap of 100 becomes 80, then 64.
  strip_->x += (target_x_ - strip_->x) * 0.2;
  constexpr double kFaint = 0.4;
  child("Rbtn")->alpha = target_x_ < 0 ? 1 : kFaint;
  child("Lbtn")->alpha = target_x_ > leftmost_scroll() ? 1 : kFaint;
}

double Inventory::home_of(const Clip& item) const {
  // The newest item is last in the list but first in the row: of three, the newest is at 75 and
  // the oldest at 275. The item must be in items_, or the result lies left of the first slot.
  return kFirstSlot + kSlotPitch * double(items_.end() - std::ranges::find(items_, &item) - 1);
}

void Inventory::fly_in(Clip& item) {
  game_.mouse_disable_fun();
  // The flight ends at the first slot's place on the bar, which matches the strip's only while the
  // strip is at 0.
  strip_->x = target_x_ = 0;
  items_.push_back(&item);
  for (Clip* older : items_) {
    // An item out of the strip is skipped here, and put_back gives it its new place.
    if (older->parent() == strip_) older->tween({.x = home_of(*older), .seconds = 0.3});
  }

  // From here on it is its icon, however it lay in the view.
  constexpr double kLargest = 3;
  // Measured before the faces and scale change, so that the icon starts where the item lay and at
  // about its height.
  const Rect lying = item.bounds();
  item.remove_children();
  item.set_faces({game_.level().icon(item.name)});
  item.area = Rect::around({}, kit::kItemSize, kit::kItemSize);
  item.scale_x = item.scale_y = std::min(lying.height / kit::kItemSize, kLargest);
  item.pose = {};
  item.mask = {};
  lift(item, lying.centre());
  item.tween({.x = kFirstSlot,
              .y = kRow,
              .scale_x = 1,
              .scale_y = 1,
              .alpha = 0.5,
              .seconds = 0.3,
              .ease = easing::circ_in,
              .motion_blur = 5});
  // One millisecond after the 0.3 second flight, so put_back does not compete with the tween.
  after(301, [this, &item] {
    item.alpha = 1;
    game_.mouse_enable_fun();
    put_back(item);
    item.input = Input::as_one;
    item.hand_cursor = true;
  });
}

void Inventory::lift(Clip& item, Point at) {
  item.stop_tweens();
  adopt(item);
  item.move_to(at);
}

void Inventory::put_back(Clip& item) {
  strip_->adopt(item);
  item.move_to({home_of(item), 0});
}

void Inventory::remove_item(std::string_view item) {
  // An item in hand is not in the strip and is not found, so Hand::release puts it back before
  // removing it.
  Clip* const gone = find(item);
  if (!gone) return;
  const auto gap = items_.erase(std::ranges::find(items_, gone));
  gone->remove();
  // Only older items move up. With A, B and C picked up in that order, removing B takes A from 275
  // to 175 and leaves C at 75.
  for (Clip* older : std::span(items_.begin(), gap)) {
    if (older->parent() == strip_) older->tween({.x = home_of(*older), .seconds = 0.5});
  }
  // Once the gap has closed, the view moves back by one slot, but not past the start: -200 becomes
  // -100, and 0 stays 0.
  after(501, [this] { target_x_ = std::min(target_x_ + kSlotPitch, 0.0); });
}

}  // namespace latchkey::engine
