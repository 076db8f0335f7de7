/*
 * Turns the shell's requests into adverts and passes the service's reports on as trace lines and
 * rewards. Interstitials and videos both go through play, which keeps an entry for each in
 * requests_ and lets the reports mark it as over. The banner takes its own path: a single advert,
 * loaded and shown again by a timer on the clip that owns it.
 */
#include "shell/adverts.h"

#include <fmt/format.h>

namespace latchkey::shell {

void Adverts::start_banner(Clip& owner) {
  constexpr double kRefreshMilliseconds = 60'000;
  if (!service_.supports(Advert::Kind::banner)) return;
  banner_ = service_.make(
      Advert::Kind::banner, device_.settings().banner_unit,
      {.loaded = [this] { device_.trace("Ad Received"); },
       .failed = [this](int code) { device_.trace(fmt::format("ERROR: {}", code)); }});
  owner.every(kRefreshMilliseconds, [this] {
    banner_->load();
    banner_->show();
    banner_->load();
  });
}

void Adverts::play_interstitial() {
  if (!service_.supports(Advert::Kind::interstitial)) return;
  device_.trace("inter");
  play(Advert::Kind::interstitial, device_.settings().interstitial_unit,
       {.left_application = [this] { device_.trace("interstitial_leftApplicationHandler"); }});
}

void Adverts::play_video(Action rewarded) {
  device_.trace("rewardedVideo_load");
  if (!has_videos()) return device_.trace("Rewarded Video Ads NOT SUPPORTED");
  device_.trace("success");
  play(Advert::Kind::rewarded_video, device_.settings().rewarded_unit,
       {.rewarded = [this, rewarded](const std::string& type, int amount) {
         device_.trace(fmt::format("{} {}", type, amount));
         rewarded();
       }});
}

void Adverts::play(Advert::Kind kind, const std::string& unit, Advert::Events events) {
  // Only now, since an advert cannot be let go from inside its own report.
  std::erase_if(requests_, [](const Request& request) { return request.over; });
  // The reports below keep a reference to this entry. A list never moves its elements, so the
  // reference holds while other entries come and go.
  Request& request = requests_.emplace_back();
  const bool video = kind == Advert::Kind::rewarded_video;
  if (video) latest_video_ = &request;

  events.loaded = [this, &request, video] {
    // If video A is requested, then video B, and A loads last, latest_video_ points at B, so A is
    // over without being shown. An interstitial is not held to this.
    request.over = video && &request != latest_video_;
    if (!request.over && request.advert->is_loaded()) request.advert->show();
  };
  events.failed = [this, &request](int code) {
    device_.trace(fmt::format("Error{}", code));
    request.over = true;
  };
  events.closed = [&request] { request.over = true; };
  request.advert = service_.make(kind, unit, std::move(events));
  request.advert->load();
}

}  // namespace latchkey::shell
