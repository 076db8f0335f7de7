/*
 * Runs a play of the level as a clip with a script on each labelled frame. The way leads from
 * `start` through `inst` to `game`, on to the views, and after `finish` to `cong` and `end`;
 * `go_to` with a label makes each step. `startgame` sets up the clock and handlers that `removel`
 * takes down again. Progress lives in `sharedobj_`, which the clock, the pickups, the views and
 * the inventory all change.
 */
#include "level21/game_mc.h"

#include "kit/screens.h"
#include "level21/puzzles/puzzle_clip.h"
#include "runtime/stage.h"

namespace latchkey::level21 {
namespace {

// The controls stand in a row between the shell's bar and the banner's place.
constexpr double kControlRow = 26;

}  // namespace

GameMc::GameMc(Stage& stage, Device& device, const Level& level, const kit::Guide& guide,
               std::string title)
    : Clip(stage, "gameMc", "GameMc"),
      device_(device),
      level_(level),
      guide_(guide),
      title_(std::move(title)),
      sharedobj_(*this, device),
      sounds_(device.sound(), level.scenery().music()) {
  const auto screen = [this](int frame, std::string frame_label, Action script) {
    label_frame(frame, std::move(frame_label));
    on_frame(frame, std::move(script));
  };
  screen(1, "start", [this] { show_start(); });
  screen(4, "inst", [this] { show_instructions(); });
  screen(10, "game", [this] {
    // The view is there at once, so that no empty picture is drawn before play starts.
    level_.scenery().add_still(add_to_frame(), data().currentlabel, level_.staging(data()));
    add_controls();
    after(5, [this] { startgame(); });
  });
  for (const auto& view : rules().views) {
    // Holds a reference into the rules, so the level must outlive this clip.
    screen(view.second.frame, view.first, [this, &view] { show_view(view.first, view.second); });
  }
  screen(59, "cong", [this] { show_score(); });
  // The host completes the level when it sees this label; until then the score stays in sight.
  screen(60, "end",
         [this] { kit::draw_score_screen(add_to_frame(), guide_, title_, seconds_played_); });
}

void GameMc::add_controls() {
  const kit::Kit& kit = level_.kit();
  constexpr Point kClock{388, kControlRow};
  kit::add_picture(*this, kit.picture("<clock-plate/>"), kClock);
  const std::string time = sharedobj_.exists() ? kit::clock_text(data().timeCount) : "0:0";
  timeText_ = kit::add_text(*this, "timeText", time, kClock, {});
  sounds_.wire(
      kit::add_round_button(*this, kit, "btnMute", {"music", "music-off"}, {268, kControlRow}),
      kit::add_round_button(*this, kit, "effectsoundbtn", {"speaker", "speaker-off"},
                            {316, kControlRow}));
  // `add_pause` looks this button up by name, so it must be there first.
  kit::add_round_button(*this, kit, "pausebut", {"pause"}, {457, kControlRow});
  inventory_ = add<Inventory>(
      level_, sharedobj_,
      Inventory::Hands{.press = [this](const Item& item) { return press_item(item); },
                       .drop = [this](const Item& item, const Rect& at) { drop(item, at); }});
  inventory_->add_beside();
  add_pause();
}

// Entering the overlay's frame 2 draws the pause screen and its button anew. `pausevar_` is what
// halts play: the clock still fires, but `tick` returns at once.
void GameMc::add_pause() {
  pausevar_ = false;
  Clip& overlay = add("pauseMc", "Symbol130copy_200");
  overlay.on_frame(2, [this, &overlay] {
    kit::draw_pause_screen(overlay.add_to_frame(), level_.kit());
    Clip& resume = kit::add_button(overlay, level_.kit(), "MC", "Resume", {400, 280});
    resume.end_with_frame();
    resume.on(Event::click, "resume", [this, &overlay] {
      overlay.go_to(1);
      pausevar_ = false;
      sounds_.soundreset();
    });
  });
  child("pausebut")->on(Event::press, "pauseGame", [this, &overlay] {
    pausevar_ = true;
    overlay.go_to(2);
    sounds_.stop();
  });
}

void GameMc::startgame() {
  sounds_.switch_on();
  after(200, [this] {
    // Play may have been paused in the meantime, and the music must not start then.
    if (!pausevar_) sounds_.start_music();
  });
  clock_ = every(1000, [this] { tick(); });
  inventory_->build();
  // Heard on the whole clip, because a dragged item can be let go anywhere.
  on(Event::release, "upFun", [this] { inventory_->release(); });
  for (const Item& item : rules().items) {
    if (data().is_set(item.used_up)) inventory_->visiblefalse(item);
  }
  on(Event::click, "zoomFun", [this](Clip& target) { zoomFun(target.name); });
  go_to(data().currentlabel);
}

void GameMc::tick() {
  if (pausevar_) return;
  sharedobj_.count_second();
  timeText_->set_text(kit::clock_text(data().timeCount));
}

void GameMc::removel() {
  sounds_.stop();
  // Playing again starts another clock; with the old one still running, each second would count
  // twice.
  cancel(clock_);
  off(Event::release, "upFun");
  off(Event::click, "zoomFun");
  remove_children();
}

void GameMc::finish() {
  enabletrue();
  removel();
  // Copied before `clear` forgets the play, since the score screens need it afterwards.
  seconds_played_ = data().timeCount;
  sharedobj_.clear();
  go_to("cong");
}

void GameMc::offer(Clip& pickup, const Item& item) {
  pickup.visible = !data().is_set(item.taken);
  pickup.area = pickup.own_bounds().at_least(kTouchSize);
  pickup.input = Input::as_one;
  pickup.hand_cursor = true;
  pickup.on(Event::click, "takeFun", [this, &pickup, &item] {
    playsound("itemcollect");
    clickFunction(item);
    pickup.visible = false;
  });
}

void GameMc::clickFunction(const Item& item) {
  // The copy is drawn at twice the size of a slot's picture, which it has on landing.
  constexpr double kLandingScale = 0.5;
  // Input stays off for the 0.5 seconds of the flight and the 0.2 of the slot's pop-in, until
  // `put` calls back. A second pickup during the flight would head for the same slot, as an item
  // joins the list only on landing.
  enablefalse();
  Clip& copy = add("", "tweenMc").move_to(stage().pointer_in(*this));
  copy.set_frame_count(int(rules().items.size()));
  copy.go_to(item.number);
  Clip& icon = kit::add_picture(copy, level_.icons()[std::size_t(item.number - 1)]);
  icon.scale_x = icon.scale_y = 1 / kLandingScale;

  const Point landing = inventory_->landing_point();
  copy.tween({.x = landing.x,
              .y = landing.y,
              .scale_x = kLandingScale,
              .scale_y = kLandingScale,
              .seconds = 0.5,
              .done = [this, &copy, &item] {
                inventory_->put(item, [this] { enabletrue(); });
                sharedobj_.set(item.taken);
                sharedobj_.mark_saved();
                copy.remove();
              }});
}

bool GameMc::press_item(const Item& item) {
  // True lets the inventory start a drag. An item with a view of its own opens that instead,
  // unless an item's view is open already: `lastFrame_` would then name that one, and closing
  // would not lead back to the room.
  if (item.opens.empty()) return true;
  if (!rules().item_that_opens(label())) {
    lastFrame_ = label();
    inventory_->hide(item);
    go_to(item.opens);
  }
  return false;
}

void GameMc::drop(const Item& item, const Rect& place) {
  // A handle is empty once its puzzle is gone. The first puzzle that accepts gets the item; if
  // none does, nothing is left to do, as the inventory has already put the slot back.
  for (const Handle<PuzzleClip>& puzzle : puzzles_) {
    if (puzzle && puzzle->accepts(item, place)) return puzzle->receive(item);
  }
}

}  // namespace latchkey::level21
