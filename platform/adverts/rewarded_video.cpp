/*
 * Plays a short film in an overlay, then gives the reward and closes. The film's length, the
 * progress bar and the closing timer all derive from kSeconds, so they end together when that is
 * changed.
 */
#include "platform/adverts/rewarded_video.h"

#include "kit/film.h"
#include "runtime/stage.h"

namespace latchkey::platform {
namespace {

constexpr double kSeconds = 5;
constexpr Rect kPanel{100, 62, 600, 406}, kPicture{120, 92, 560, 336};
constexpr Rect kBar{152, 438, 472, 12};  // Where art/adverts/film-progress.svg lies.

struct Feature {
  const char *prop, *title;
};

constexpr Feature kProgramme[] = {{"film-tiptoe", "On Tiptoe"},
                                  {"film-moon", "Small Change"},
                                  {"film-fishing", "Catch of the Day"},
                                  {"film-tree", "Growing Interest"}};

// The programme repeats: turn 5 of four films gives index 1, "Small Change". The turn must not be
// negative.
const Feature& feature(int turn) { return kProgramme[turn % std::size(kProgramme)]; }

}  // namespace

RewardedVideo::RewardedVideo(Stage& stage, const kit::Kit& kit, int turn, Action watched,
                             Action dismissed)
    : Overlay(stage, kit, "rewarded_video", kPanel, feature(turn).title, std::move(dismissed)) {
  Clip& window = content().add();
  window.area = kPicture;
  Clip& film =
      content().add<kit::Film>(kit, feature(turn).prop, kSeconds * Stage::kFramesPerSecond);
  film.move_to({kPicture.x, kPicture.y});
  // One factor for both directions keeps the film's proportions, and the window masks what falls
  // outside the picture.
  film.scale_x = film.scale_y = kPicture.width / kStageArea.width;
  film.mask = window;
  // Holds the last frame, so that the film does not start again before the timer closes the panel.
  film.on_frame(film.frame_count(), [&film] { film.stop(); });
  film.play();
  add_progress_bar(kit);

  after(kSeconds * 1000, [this, watched] {
    // The reward is told before the closing, so the dismissed action can count on it.
    watched();
    dismiss();
  });
}

void RewardedVideo::add_progress_bar(const kit::Kit& kit) {
  kit::add_picture(content(), kit.picture("<film-surround/>"));
  Clip& groove = content().add();
  groove.area = kBar;
  // The bar starts its full width to the left of its place, hidden by the groove's mask, and
  // slides in evenly: after 2.5 seconds 236 of its 472 units show.
  Clip& bar = kit::add_picture(content(), kit.picture("<film-progress/>"), {-kBar.width, 0});
  bar.mask = groove;
  bar.tween({.x = 0, .seconds = kSeconds, .ease = easing::linear});
}

}  // namespace latchkey::platform
