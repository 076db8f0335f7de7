/*
 * Builds the screens around play: the start, the instructions and the score. Their main buttons
 * lead on by `go_to`, and the script of the frame reached builds the next screen. The start screen
 * loads the saved game to see whether it can be continued. The score comes from `seconds_played_`,
 * which outlasts the play it was measured in.
 */
#include <fmt/format.h>

#include "kit/screens.h"
#include "level21/game_mc.h"
#include "level21/share.h"
#include "level21/top_clip.h"

namespace latchkey::level21 {
namespace {

using kit::Emphasis;
using kit::kButtonRow;

/// The frame of the language picture. The level has one language.
constexpr int kLangvar = 1;

/// A million over the seconds played, with halves rounded up.
long score_for(long seconds) {
  constexpr long kScoreForOneSecond = 1'000'000;
  // The added `seconds` puts one half on the quotient before it is cut to a whole number: 128
  // seconds give 2000128 / 256 = 7813 for 7812.5. Zero seconds give 0 and are never divided by.
  return seconds > 0 ? (2 * kScoreForOneSecond + seconds) / (2 * seconds) : 0;
}

}  // namespace

Clip& GameMc::add_screen_button(std::string button_name, std::string caption, Point at,
                                Emphasis emphasis, Action clicked) {
  Clip& button = kit::add_button(*this, level_.kit(), std::move(button_name), std::move(caption),
                                 at, emphasis);
  button.end_with_frame();
  button.on(Event::click, "clicked", std::move(clicked));
  return button;
}

void GameMc::show_start() {
  const bool resumable = sharedobj_.load(rules());
  kit::draw_start_screen(add_to_frame(), guide_, kLevelNumber, title_);
  Clip& language = kit::make_pressable(add_to_frame("", "Symbol59copy2_569"));
  language.move_to({44, kButtonRow}).set_faces({level_.kit().picture("<language-seal/>")});

  const auto slide_in = [this](std::string button_name, std::string caption, double to_x,
                               Emphasis emphasis, Action clicked) -> Clip& {
    // Starts 40 below the stage at its final x, so that the tween moves it only in y.
    Clip& button =
        add_screen_button(std::move(button_name), std::move(caption),
                          {to_x, kStageArea.bottom() + 40}, emphasis, std::move(clicked));
    button.after(500, [&button] {
      button.tween({.y = kButtonRow, .seconds = 1, .ease = easing::expo_out});
    });
    return button;
  };
  // With a saved game Continue has the main emphasis and Play is plain; without one Continue is
  // hidden and Play takes the emphasis.
  slide_in("playbtn", "Play", 290, resumable ? Emphasis::plain : Emphasis::main, [this] {
    sharedobj_.start_new(kLangvar);
    go_to("inst");
  });
  // Skips the instructions and goes on with the data loaded above, where Play starts new data
  // first.
  slide_in("continuebtn", "Continue", 510, Emphasis::main, [this] { go_to("game"); }).visible =
      resumable;
  if (const std::string& page = device_.settings().developer_page; !page.empty()) {
    slide_in("mbut", "More games", 705.05, Emphasis::plain, [this, &page] {
      device_.open_address(page);
    }).symbol = "ewacopy2_11";
  }
}

void GameMc::show_instructions() {
  kit::draw_instructions(add_to_frame(), guide_);
  add_screen_button("backbtn", "Begin", {400, 446}, Emphasis::main, [this] { go_to("game"); });
}

void GameMc::show_score() {
  kit::draw_score_screen(add_to_frame(), guide_, title_, seconds_played_);
  kit::add_text(*this, "score", std::to_string(score_for(seconds_played_)), {400, 250},
                kit::score_style())
      .end_with_frame();
  add_screen_button("playagnbtn", "Play again", {305, kButtonRow}, Emphasis::plain,
                    [this] { go_to("start"); });
  add_screen_button("finishbtn", "Finish", {495, kButtonRow}, Emphasis::main,
                    [this] { go_to("end"); });
  add_share_buttons();
}

void GameMc::add_share_buttons() {
  Point at{690, 180};
  for (const Share& share : shares(device_.settings())) {
    Clip& button = kit::make_pressable(add_to_frame("", share.symbol).move_to(at));
    button.picture = level_.kit().picture(fmt::format(R"(<share-button of="{}"/>)", share.sign));
    // `share` is captured by value, since the click comes after the loop has ended. The buttons
    // stand at y 180, 236, 292 and so on.
    button.on(Event::click, "share", [this, share] { device_.open_address(share.address); });
    at.y += 56;
  }
}

}  // namespace latchkey::level21
