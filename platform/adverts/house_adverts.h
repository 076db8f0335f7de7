#pragma once

#include "kit/kit.h"
#include "runtime/clip.h"
#include "runtime/services.h"
#include "runtime/settings.h"

namespace latchkey::platform {

/// The game's own adverts, which need no network: a banner, a card between screens, and the films
/// that earn coins. A kind is on offer when the settings give it a unit.
class HouseAdverts : public AdvertService {
 public:
  /// They are shown as children of `layer`.
  HouseAdverts(Clip& layer, const kit::Kit& kit, const Settings& settings)
      : layer_(layer), banner_place_(layer.add()), kit_(kit), settings_(settings) {}

  bool supports(Advert::Kind kind) const override;
  std::unique_ptr<Advert> make(Advert::Kind kind, const std::string& unit,
                               Advert::Events events) override;

 private:
  Clip& show(Advert::Kind kind, const Advert::Events& events);
  Clip& show_banner(int turn);
  Clip& show_card(int turn, Action closed);

  Clip& layer_;
  Clip& banner_place_;  ///< Beneath everything else on the layer.
  const kit::Kit& kit_;
  const Settings& settings_;
  std::map<Advert::Kind, int> shown_;
};

}  // namespace latchkey::platform
