#pragma once

#include <list>
#include <memory>

#include "runtime/clip.h"
#include "runtime/device.h"
#include "runtime/services.h"

namespace latchkey::shell {

/// The shell's side of the advertising service: asks for adverts, shows them when they have
/// loaded, and holds each until it is over. Whatever the service does not support is left out.
class Adverts {
 public:
  Adverts(Device& device, AdvertService& service) : device_(device), service_(service) {}

  /// Shows a fresh banner every minute, for as long as `owner` lasts.
  void start_banner(Clip& owner);
  void play_interstitial();
  bool has_videos() const { return service_.supports(Advert::Kind::rewarded_video); }
  /// Of several videos that are loading at once, only the latest is shown.
  void play_video(Action rewarded);

 private:
  struct Request {
    std::unique_ptr<Advert> advert;
    bool over = false;
  };

  void play(Advert::Kind kind, const std::string& unit, Advert::Events events);

  Device& device_;
  AdvertService& service_;
  std::unique_ptr<Advert> banner_;
  std::list<Request> requests_;
  const Request* latest_video_ = nullptr;
};

}  // namespace latchkey::shell
