#pragma once

#include "app/level_library.h"
#include "platform/adverts/house_adverts.h"
#include "platform/adverts/rating_prompt.h"
#include "platform/http_network.h"

namespace latchkey::app {

/// The whole game on one stage: the shell, its levels, and over them the adverts. The window, the
/// probe, the tests and the benchmark each give it a device, and then feed its stage.
class Game {
 public:
  explicit Game(Device& device, platform::Time time = platform::Time::simulated);
  /// The clips go first, as they use all the rest until they end.
  ~Game() { stage_.clear(); }

  Stage& stage() { return stage_; }

 private:
  Stage stage_;
  kit::Kit kit_;
  LevelLibrary library_;
  Clip& overlays_;
  platform::HouseAdverts adverts_;
  platform::RatingPrompt rating_;
  platform::HttpNetwork network_;
};

}  // namespace latchkey::app
