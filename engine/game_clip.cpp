/*
 * Runs a level as a chain of frames: start, instructions, init, the views, the score and the end.
 * The constructor ties a script to each frame, and buttons and timers move between them with
 * go_to. init adds the controls, inventory, hand and clock, which last across the views until
 * gover_fun removes them. Playing again passes through init once more, so whatever a play changes
 * has to be reset on the way.
 */
#include "engine/game_clip.h"

#include <utility>

#include "engine/inventory.h"
#include "engine/play_clock.h"
#include "engine/walkthrough_panel.h"
#include "kit/controls.h"
#include "kit/screens.h"

namespace latchkey::engine {
namespace {

// A view's frame is this plus its number, so view 3 is on frame 19. Numbers have to stay below 51,
// since 16 + 51 is the frame of "gover".
constexpr int kFrameBeforeViews = 16;

}  // namespace

GameClip::GameClip(Stage& stage, Device& device, const LevelGuide& guide, const Level& level,
                   int number, std::string title)
    : Clip(stage, "gameMc", level.rules().symbol),
      device_(device),
      guide_(guide),
      level_(level),
      number_(number),
      title_(std::move(title)),
      var_(level.rules()) {
  const auto screen = [this](int frame, std::string frame_label, Action script) {
    label_frame(frame, std::move(frame_label));
    on_frame(frame, std::move(script));
  };
  screen(1, "start", [this] { show_start(); });
  screen(7, "inst", [this] { show_instructions(); });
  screen(13, "init", [this] { init(); });
  // The scripts keep references into the rules, so the level must outlive this clip and its views
  // must not be moved.
  for (const auto& view : rules().views) {
    screen(kFrameBeforeViews + view_number(view.first), view.first,
           [this, &view] { show_view(view.first, view.second); });
  }
  screen(67, "gover", [this] { show_score(); });
  // The host completes the level when it sees this label; until then the score stays in sight.
  screen(73, "end",
         [this] { kit::draw_score_screen(add_to_frame(), guide_, title_, seconds_played_); });
}

void GameClip::add_screen_button(std::string button_name, std::string caption, Point at, bool main,
                                 Action pressed) {
  Clip& button = kit::add_button(*this, level_.kit(), std::move(button_name), std::move(caption),
                                 at, main ? kit::Emphasis::main : kit::Emphasis::plain);
  // The button is a child of the game clip itself, so without this it would stay in sight on the
  // next screen.
  button.end_with_frame();
  button.after(1, [&button, pressed] { button.on(Event::press, "pressed", pressed); });
}

void GameClip::add_more_games_button(Point at) {
  const std::string& address = device_.settings().developer_page;
  if (address.empty()) return;
  add_screen_button("moregames", "More games", at, false,
                    [this, &address] { device_.open_address(address); });
}

void GameClip::show_start() {
  kit::draw_start_screen(add_to_frame(), guide_, number_, title_);
  add_screen_button("playbtn", "Play", {400, kit::kButtonRow}, true, [this] {
    device_.sound().play("button");
    go_to("inst");
  });
  add_more_games_button({690, kit::kButtonRow});
}

void GameClip::show_instructions() {
  kit::draw_instructions(add_to_frame(), guide_);
  add_screen_button("nextbtn", "Begin", {400, 446}, true, [this] {
    device_.sound().play("button");
    go_to("init");
  });
}

void GameClip::init() {
  // Should a picture be drawn in the millisecond before the first view, it is not an empty one.
  kit::draw_instructions(add_to_frame(), guide_);
  // A second play reuses this object. A winning puzzle left from the last one would be recorded on
  // the first view, and ending_ left true would stop the new play from ending.
  winning_ = nullptr;
  ending_ = false;
  add_controls();
  after(1, [this] { clock_->start(); });
  after(1, [this] { go_to(Rules::kFirstView); });
}

void GameClip::add_controls() {
  const auto add_control = [this](std::string control, std::string glyph, Point at, Action action) {
    kit::add_round_button(*this, level_.kit(), std::move(control), {std::move(glyph)}, at)
        .on(Event::click, "clicked", std::move(action));
  };
  add_control("back_btn", "down", {40, 370}, [this] { follow(&View::back); });
  add_control("left_btn", "left", {32, 220}, [this] { follow(&View::left); });
  add_control("right_btn", "right", {768, 220}, [this] { follow(&View::right); });
  add_control("closebtn", "close", {760, 88}, [this] { close_item_view(); });
  // Hides the named children and leaves the unnamed picture in sight. This has to come before the
  // walkthrough button, inventory and clock are added, because show_view turns only the four
  // buttons above back on.
  for (const auto& button : children()) button->visible = button->name.empty();
  // The panel is looked up on the click because it is added further down.
  add_control("walkthrough", "guide", {268, 26},
              [this] { static_cast<WalkthroughPanel*>(child("walk"))->open(); });

  // The inventory comes first, as the hand's constructor listens to the strip inside it.
  inventory_ = add<Inventory>(*this);
  hand_ = add<Hand>(*this, *inventory_);
  add<WalkthroughPanel>(guide_, level_.solution().size(), number_);
  clock_ = add<PlayClock>(*this);
  clock_->add_controls();
}

void GameClip::remove_inv_item(std::string_view item) { inventory_->remove_item(item); }

void GameClip::record_solved(const Puzzle& puzzle) {
  // Clearing this first means that show_view does not record the same puzzle again when the view
  // is left.
  winning_ = nullptr;
  if (!puzzle.success_trace.empty()) device_.trace(puzzle.success_trace);
  if (!puzzle.consumes.empty()) remove_inv_item(puzzle.consumes);
  var_.set(puzzle.done);
}

void GameClip::end_game_after(double milliseconds) {
  if (!std::exchange(ending_, true)) after(milliseconds, [this] { gover_fun(); });
}

void GameClip::gover_fun() {
  constexpr int kScoreForOneSecond = 600'000;
  device_.sound().stop_all();
  // The time is read before remove_children takes the clock away.
  seconds_played_ = clock_->seconds();
  // The division drops the fraction: 300 seconds score 2000, and 7 seconds score 85714. A time of
  // zero scores 0 instead of dividing by it.
  var_.gameScore = seconds_played_ > 0 ? kScoreForOneSecond / seconds_played_ : 0;
  // Input may still be off, as it is while an item flies in, and the score screen's buttons need
  // it.
  mouse_enable_fun();
  remove_children();  // With the controls go the clock, the inventory and the stage-wide handlers.
  go_to("gover");
}

void GameClip::show_score() {
  kit::draw_score_screen(add_to_frame(), guide_, title_, seconds_played_);
  kit::add_text(*this, "score_txt", std::to_string(var_.gameScore), {400, 250}, kit::score_style())
      .end_with_frame();
  add_screen_button("playAgain", "Play again", {305, kit::kButtonRow}, false, [this] {
    device_.sound().play("button");
    // The flags are cleared here and not in init, and the score is kept in var_, so this waits
    // until the player leaves the score screen.
    var_.resetVar();
    go_to("start");
  });
  add_screen_button("finishbtn", "Finish", {495, kit::kButtonRow}, true, [this] {
    device_.sound().play("button");
    go_to("end");
  });
  add_more_games_button({690, kit::kButtonRow});
}

}  // namespace latchkey::engine
