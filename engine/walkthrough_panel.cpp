/*
 * Builds a sliding panel with one empty row for each expected step, and draws the steps into the
 * rows that are in sight. `open` asks the guide for the steps the first time and keeps them.
 * Opening and scrolling both go through `show_steps_in_sight`, which fills or clears rows by where
 * the content stands.
 */
#include "engine/walkthrough_panel.h"

#include <fmt/format.h>

#include "kit/controls.h"
#include "runtime/scrollbar.h"

namespace latchkey::engine {
namespace {

constexpr double kAway = -700, kRowHeight = 124;
constexpr Rect kPanel{6, 72, 686, 330}, kWindow{24, 98, 602, 290};
constexpr Rect kTrack{654, 142, 0, 196};

}  // namespace

WalkthroughPanel::WalkthroughPanel(Stage& stage, const LevelGuide& guide, std::size_t step_count,
                                   int level_number)
    : Clip(stage, "walk", level_number <= 5 ? "r4ecopy_59" : "r4ecopy_46"), guide_(guide) {
  const kit::Kit& kit = guide.scenery().kit();
  x = kAway;
  scrim_ = &kit::add_scrim(*this);
  scrim_->visible = false;
  kit::add_panel(*this, kit, kPanel, "Walkthrough");

  window_ = &add("window").move_to({kWindow.x, kWindow.y});
  window_->area = Rect{0, 0, kWindow.width, kWindow.height};
  // A sibling of the window, not its child, so that it scrolls while the mask stays still.
  content_ = &add("content").move_to(window_->position());
  // Never lower than the window, so the scroll range cannot be negative: 2 steps come to 248 and
  // are raised to 290.
  content_->area =
      Rect{0, 0, kWindow.width, std::max(kRowHeight * double(step_count), kWindow.height)};
  content_->mask = *window_;
  // Steps find their rows by index, so `step_count` must be no less than the number of steps that
  // the guide returns.
  for (std::size_t i = 0; i < step_count; ++i) content_->add().y = kRowHeight * double(i);

  // The thumb's top runs the length of the track, so the groove is drawn a thumb longer.
  Clip& track = add("track").move_to({kTrack.x, kTrack.y});
  track.picture = kit.picture(fmt::format(R"(<scroll-track h="{}"/>)", kTrack.height + kTouchSize));
  track.area = Rect{-5, 0, 10, kTrack.height};
  Clip& thumb = add("thumb").move_to(track.position());
  thumb.picture = kit.picture("<scroll-thumb/>");
  thumb.area = Rect{-kTouchSize / 2, 0, kTouchSize, kTouchSize};
  make_scroll_thumb(thumb, kTrack.y, kTrack.height, [this](double fraction) {
    // With 10 steps the content is 1240 high, so a fraction of 1 puts its top at 98 - 950 = -852
    // and its end at the window's foot, 388.
    content_->y = kWindow.y - fraction * (content_->area->height - kWindow.height);
    show_steps_in_sight();
  });

  kit::add_round_button(*this, kit, "closeBtn", {"close"}, {kTrack.x, 110})
      .on(Event::click, "closeBtnFunc", [this] {
        // Left out on the screen, the scrim would shade its left edge.
        tween({.x = kAway, .seconds = 0.5, .done = [this] { scrim_->visible = x > kAway; }});
      });
}

void WalkthroughPanel::open() {
  if (steps_.empty()) steps_ = guide_.walkthrough();
  show_steps_in_sight();
  scrim_->visible = true;
  tween({.x = 0, .seconds = 0.5, .ease = easing::bounce_in});
}

void WalkthroughPanel::show_steps_in_sight() {
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    Clip& row = *content_->children()[i];
    const double top = content_->y + row.y;
    // Unscrolled, row 2 has its top at 346 and is kept, while row 3, at 470, lies below 388 and is
    // cleared.
    if (top + kRowHeight < kWindow.y || top > kWindow.bottom()) {
      row.remove_children();
    } else if (row.children().empty()) {
      draw_step(row, i);
    }
  }
}

void WalkthroughPanel::draw_step(Clip& row, std::size_t index) const {
  const kit::WalkthroughStep& step = steps_[index];
  kit::add_text(row, {}, std::to_string(index + 1), {14, 20}, {.colour = kit::kBrass});
  if (step.where) guide_.add_shot(row, *step.where, {34, 21, 150, 78});
  // Two shots span 34 to 386. A lone one starts at 112, which centres it on the same middle, 210.
  guide_.add_shot(row, step.what, {step.where ? 190.0 : 112.0, 6, 196, 108});
  const std::size_t length = step.caption.size();
  TextStyle style = kit::body_style(length > 260 ? 9 : length > 150 ? 12 : 14, 204);
  style.align = TextStyle::Align::left;
  Text& caption = kit::add_text(row, {}, step.caption, {396, 0}, style);
  // Centres the caption on the picture's middle, 6 + 108 / 2 = 60; one taller than 120 starts at
  // the row's top instead.
  caption.y = std::max(0.0, 60 - caption.own_bounds().height / 2);
}

}  // namespace latchkey::engine
