#pragma once

#include "platform/adverts/overlay.h"

namespace latchkey::platform {

/// One of the five-second films of art/adverts/, over a bar that shows how far it has run. At its
/// end it calls `watched` and dismisses itself.
class RewardedVideo : public Overlay {
 public:
  /// The films take turns, by the number of videos that were shown before.
  RewardedVideo(Stage& stage, const kit::Kit& kit, int turn, Action watched, Action dismissed);

 private:
  void add_progress_bar(const kit::Kit& kit);
};

}  // namespace latchkey::platform
