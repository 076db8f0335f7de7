/*
 * Supplies adverts that are drawn from the kit's own pictures. HouseAdverts::make gives each
 * advert a callback into the service's show(), which picks the clip for its kind, so the service
 * must outlive the adverts it has made. An advert goes from load() to a single show(), and keeps a
 * handle to its clip so that it can take it down.
 */
#include "platform/adverts/house_adverts.h"

#include <fmt/format.h>

#include <utility>

#include "platform/adverts/rewarded_video.h"
#include "platform/timer.h"

namespace latchkey::platform {
namespace {

using Kind = Advert::Kind;

/// There is nothing to fetch, so it has loaded as soon as it is asked to. It shows once for each
/// load, and is taken off the stage when it is let go.
class HouseAdvert : public Advert {
 public:
  using Show = std::function<Clip&(const Events&)>;

  HouseAdvert(Stage& stage, Events events, Show show)
      : events_(std::move(events)), show_(std::move(show)), timer_(stage) {}
  ~HouseAdvert() override { take_down(); }

  void load() override {
    loaded_ = true;
    // Told through the timer, not from inside load(), so the caller is done with load() before it
    // hears.
    if (events_.loaded) timer_.after(0, events_.loaded);
  }
  bool is_loaded() const override { return loaded_; }
  void show() override {
    // The load is used up before anything is shown, so a second show() without a new load() does
    // nothing, not even take down the clip that is up.
    if (!std::exchange(loaded_, false)) return;
    take_down();
    clip_ = show_(events_);
  }

 private:
  void take_down() {
    // The handle is tested because nothing may have been shown yet, or an overlay may have removed
    // itself when it was dismissed.
    if (clip_) clip_->remove();
  }

  Events events_;
  Show show_;
  Timer timer_;
  bool loaded_ = false;
  Handle<Clip> clip_;
};

}  // namespace

bool HouseAdverts::supports(Kind kind) const {
  if (kind == Kind::banner) return !settings_.banner_unit.empty();
  if (kind == Kind::interstitial) return !settings_.interstitial_unit.empty();
  return !settings_.rewarded_unit.empty();
}

std::unique_ptr<Advert> HouseAdverts::make(Kind kind, const std::string&, Advert::Events events) {
  return std::make_unique<HouseAdvert>(
      layer_.stage(), std::move(events),
      [this, kind](const Advert::Events& told) -> Clip& { return show(kind, told); });
}

Clip& HouseAdverts::show(Kind kind, const Advert::Events& events) {
  // Turns count from 0 for each kind on its own, as a new entry in the map starts at 0. The banner
  // and the card add one, so the first of either has n="1".
  const int turn = shown_[kind]++;
  // An empty std::function throws when it is called, and Overlay calls its action without a test,
  // so a missing one is replaced by one that does nothing.
  const Action closed = events.closed ? events.closed : [] {};
  if (kind == Kind::banner) return show_banner(turn);
  if (kind == Kind::interstitial) return show_card(turn, closed);
  // Holds its own copy of the callback, so the film does not rely on the advert's events still
  // being there.
  const auto watched = [rewarded = events.rewarded] {
    if (rewarded) rewarded("video", 1);
  };
  return layer_.add<RewardedVideo>(kit_, turn, watched, closed);
}

Clip& HouseAdverts::show_banner(int turn) {
  const std::string markup = fmt::format(R"(<advert-banner n="{}"/>)", turn + 1);
  Clip& banner = kit::add_picture(banner_place_, kit_.picture(markup), {480, 0});
  banner.name = "banner";
  banner.area = Rect{0, 0, 320, 50};
  return banner;
}

Clip& HouseAdverts::show_card(int turn, Action closed) {
  constexpr Rect kPanel{130, 70, 540, 350};
  Overlay& card =
      layer_.add<Overlay>(kit_, "interstitial", kPanel, "Advertisement", std::move(closed));
  const std::string markup = fmt::format(R"(<advert-poster n="{}"/>)", turn + 1);
  kit::add_picture(card.content(), kit_.picture(markup), kPanel.centre());
  return card;
}

}  // namespace latchkey::platform
