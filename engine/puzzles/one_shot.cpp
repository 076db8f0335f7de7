#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Plays by itself the first time its view is shown. Its flag is set when it reaches its end.
class OneShot : public RewardClip {
 public:
  using RewardClip::RewardClip;

 private:
  void wire() override { play(); }
};

}  // namespace

void add_one_shot(const Setting& setting) { setting.game.add_to_frame<OneShot>(setting); }

}  // namespace latchkey::engine
