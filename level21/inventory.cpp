/*
 * Shows the carried items in a scrolling column and lets them be dragged out. The saved list of
 * item numbers decides what is seen: slot i shows entry i, and the frame of an occupied slot is
 * the number of its item. After a change to the list or to `hidden_`, `show_items` brings the
 * slots in line. A press asks `hands_` whether to drag, and the release hands back the item and
 * the place where it was let go.
 */
#include "level21/inventory.h"

#include <fmt/format.h>

#include <utility>

#include "kit/controls.h"
#include "runtime/scrollbar.h"
#include "runtime/stage.h"

namespace latchkey::level21 {
namespace {

// On the stage. The window starts below the banner's place.
constexpr Point kOrigin{655, 70};
constexpr Rect kWindow{690, 54, 68, 426};
constexpr Point kScrollbar{778, 60}, kNameText{745, 28};
constexpr double kTrackHeight = 412;

// In the container.
constexpr Point kFirstSlot{70, 16};
constexpr double kPitch = 60, kSlotSize = 56;
// 2940 + 24 - 450 = 2514. Scrolled fully, the last slot, at 16 + 48 * 60 = 2896, stands at 70 +
// 2896 - 2514 = 452 on the stage, inside the window's 54 to 480.
constexpr double kScrollRange = Data::kSlots * kPitch + 24 - 450;

Point home_of(std::size_t index) { return kFirstSlot + Point{0, kPitch * double(index)}; }

}  // namespace

Inventory::Inventory(Stage& stage, const Level& level, SavedGame& saved, Hands hands)
    : Clip(stage, "mcContent"),
      level_(level),
      saved_(saved),
      hands_(std::move(hands)),
      window_(add()),
      container_(add("mcContainer")) {
  move_to(kOrigin);
  picture = level.kit().picture(
      fmt::format(R"(<inventory-column x="{}" y="{}"/>)", kWindow.x - kOrigin.x, -kOrigin.y));
  // The window belongs to this clip, not to the container, so it stays still while the slots
  // scroll.
  window_.area = kWindow.moved(kOrigin * -1);

  Clip& wells = container_.add();
  wells.mask = window_;
  const PicturePtr well = level.kit().picture(R"(<inventory-slot w="60" h="56"/>)");
  for (std::size_t i = 0; i < Data::kSlots; ++i) kit::add_picture(wells, well, home_of(i));
  for (int number = 1; number <= Data::kSlots; ++number) add_slot(number);
}

void Inventory::add_slot(int number) {
  Clip& slot = container_.add(fmt::format("i{}", number), "containermc");
  // The slot joins `slots_` only at the end, so the size is its index: `i1` gets home 0.
  kit::make_pressable(slot.move_to(home_of(slots_.size())), kSlotSize, kSlotSize);
  slot.set_faces(level_.icons());
  slot.mask = window_;
  slot.visible = false;
  slot.on(Event::press, "downFun", [this, &slot] { press(slot); });
  slot.on(Event::roll_over, "mouseOver", [this, &slot] {
    name_text_->set_text(level_.name_of(level_.rules().item(slot.frame())));
  });
  slot.on(Event::roll_out, "mouseOut", [this] { name_text_->set_text(""); });
  slots_.push_back(&slot);
}

// Adds to the parent, so it must be called after this clip has been given one.
void Inventory::add_beside() {
  name_text_ = kit::add_text(*parent(), "txtObject", "", kNameText, {.size = 15});
  Clip& bar = parent()->add("mcScrollbar").move_to(kScrollbar);
  bar.picture = level_.kit().picture(fmt::format(R"(<scroll-track h="{}"/>)", kTrackHeight));
  Clip& thumb = bar.add("thumb");
  thumb.picture = level_.kit().picture("<scroll-thumb/>");
  thumb.area = Rect{-kTouchSize / 2, 0, kTouchSize, kTouchSize};
  make_scroll_thumb(thumb, 0, kTrackHeight - kTouchSize, [this](double to) { scroll(to); });
}

void Inventory::scroll(double fraction) {
  // Rounded to a whole number: 0.25 gives floor(-628.5 + 0.5) = -628. `nums_` is where the
  // container is heading, so `landing_point` is right even while the tween runs.
  nums_ = std::floor(-kScrollRange * fraction + 0.5);
  container_.tween({.y = nums_, .seconds = 0.5, .ease = easing::expo_out});
}

Point Inventory::landing_point() const {
  // The next free slot: with two items and no scrolling, (725, 206).
  return kOrigin + home_of(saved_.data().items.size()) + Point{0, nums_};
}

void Inventory::put(const Item& item, Action popped_in) {
  std::vector<int> items = saved_.data().items;
  // Chosen before the list grows, so there must be fewer than `kSlots` items.
  Clip& slot = *slots_[items.size()];
  items.push_back(item.number);
  rearrange(std::move(items));
  slot.scale_x = slot.scale_y = 0;
  slot.tween({.scale_x = 1, .scale_y = 1, .seconds = 0.2, .done = std::move(popped_in)});
}

void Inventory::visiblefalse(const Item& item) {
  std::vector<int> items = saved_.data().items;
  // Later items move up: 3, 5, 7 without 5 is 3, 7. If the item is not carried, nothing is saved.
  if (std::erase(items, item.number)) rearrange(std::move(items));
}

void Inventory::hide(const Item& item) {
  // Unlike `visiblefalse`, this keeps the item in the list and its slot in place.
  hidden_.insert(item.number);
  show_items();
}

void Inventory::visibletrue(const Item& item) {
  hidden_.erase(item.number);
  show_items();
}

void Inventory::rearrange(std::vector<int> items) {
  saved_.set_items(std::move(items));
  show_items();
}

void Inventory::show_items() {
  const std::vector<int>& items = saved_.data().items;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const bool occupied = i < items.size();
    slots_[i]->visible = occupied && !hidden_.contains(items[i]);
    if (occupied) slots_[i]->go_to(items[i]);
  }
}

void Inventory::press(Clip& slot) {
  // One press at a time. If `hands_` declines the drag, `pressed_` still waits for the release,
  // but `dragged_` stays null and nothing is dropped.
  if (pressed_) return;
  pressed_ = slot;
  home_ = slot.position();
  container_.adopt(slot);
  const Item& item = level_.rules().item(slot.frame());
  if (!hands_.press(item)) return;
  dragged_ = &item;
  // With its mask on, the slot would vanish outside the window.
  slot.mask = {};
  stage().start_drag(slot);
}

void Inventory::release() {
  if (!pressed_) return;
  // The state is cleared and the slot is home before `drop` is called, so a drop that changes the
  // list finds the slots in order. `place` is measured before the move back.
  Clip& slot = *std::exchange(pressed_, {});
  stage().stop_drag();
  const Rect place = slot.bounds();
  slot.move_to(home_).mask = window_;
  if (const Item* item = std::exchange(dragged_, nullptr)) hands_.drop(*item, place);
}

}  // namespace latchkey::level21
