/*
 * Lays the level tiles out on a strip of pages and slides it sideways to turn them. The arrows,
 * page marks, coin counter and earn button belong to the timeline instead, so they stay in place.
 * A tapped tile leads to the game if its level is open or can be bought, and otherwise to the earn
 * panel.
 */
#include "shell/level_select.h"

#include <fmt/format.h>

#include "shell/level_tile.h"
#include "shell/widgets.h"

namespace latchkey::shell {
namespace {

// The division rounds down, so kLevelCount has to be a multiple of 6 for the arrows to reach every
// tile.
constexpr int kColumns = 3, kTilesOnAPage = 6, kPages = kLevelCount / kTilesOnAPage;
constexpr double kPageWidth = 1000, kTileScale = 0.92;

int page_of(int level) { return (level - 1) / kTilesOnAPage; }
double strip_x(int page) { return -page * kPageWidth; }

// Level 11 has place 4 on page 1, so column 1 and row 1: x is 1000 + 176 + 224 = 1400 and y is 138
// + 164 = 302.
Point tile_place(int level) {
  const int place = (level - 1) % kTilesOnAPage;
  return {page_of(level) * kPageWidth + 176 + place % kColumns * 224,
          138.0 + place / kColumns * 164};
}

}  // namespace

void show_level_select(Context& context) {
  context.progress.open_level(kFreeLevel);
  kit::add_picture(context.timeline, context.kit.picture("<great-hall/>"));
  kit::add_picture(context.timeline, context.kit.picture("<hall-sign/>"), {400, 27});
  context.timeline.add<LevelSelect>(context).add_controls();
}

LevelSelect::LevelSelect(Stage& stage, Context& context)
    : Clip(stage, "comm1"),
      context_(context),
      strip_(add("commonlevel1")),
      // The free level is also the current one before any has been chosen.
      page_(context.level == kFreeLevel ? 0 : page_of(context.level)) {
  strip_.x = strip_x(page_);
  add_tiles();
}

void LevelSelect::add_tiles() {
  const LevelTile::Art art(context_.kit);
  for (int level = 1; level <= kLevelCount; ++level) {
    Clip& tile = strip_.add<LevelTile>(context_, art, level).move_to(tile_place(level));
    tile.scale_x = tile.scale_y = kTileScale;
    tile.on(Event::click, "continuefun", [this, level] { choose(level); });
  }
}

void LevelSelect::add_controls() {
  Clip& screen = context_.timeline;
  const kit::Kit& kit = context_.kit;
  previous_ = on_press(kit::add_round_button(screen, kit, "prevlevel", {"left"}, {34, 226}),
                       [this] { turn_page(-1); });
  next_ = on_press(kit::add_round_button(screen, kit, "nextlevel", {"right"}, {766, 226}),
                   [this] { turn_page(1); });
  marks_ = kit::add_picture(screen, nullptr, {400, 425});
  mark_page();

  add_coin_counter(screen, context_, {66, 27});
  Clip& earn = kit::make_pressable(screen.add("earn_bt").move_to({188, 27}), 124);
  earn.picture = kit.picture(R"(<button w="172" scale=".72"/>)");
  kit::add_text(earn, {}, "Earn coins", {}, {.size = 17, .colour = kit::kInk});
  on_press(earn, context_.open_earn_panel);
}

void LevelSelect::choose(int level) {
  // Set before the checks, so a level that could not be bought still becomes the current one, and
  // level select next opens at its page.
  context_.level = level;
  if (!context_.progress.is_open(level)) {
    if (!context_.progress.buy_level(level)) return context_.open_earn_panel();
    context_.device.trace("level Opened");
  }
  context_.timeline.go_to(kGame);
}

void LevelSelect::turn_page(int step) {
  // While the strip slides it is not yet at its page's place, so further presses are ignored
  // rather than added up.
  if (strip_.x != strip_x(page_)) return;
  page_ += step;
  mark_page();
  strip_.tween({.x = strip_x(page_), .seconds = 0.5});
}

void LevelSelect::mark_page() {
  // turn_page does not check its range. Hiding the arrow at either end is what keeps page_ between
  // 0 and kPages - 1.
  previous_->visible = page_ > 0;
  next_->visible = page_ < kPages - 1;
  marks_->picture =
      context_.kit.picture(fmt::format(R"(<page-marks pages="{}" page="{}"/>)", kPages, page_ + 1));
}

}  // namespace latchkey::shell
