#pragma once

#include "engine/puzzles/reward_clip.h"

namespace latchkey::engine {

/// What the two sliding puzzles share. A press on a piece lights the free nodes beside it, and a
/// press on one of those moves it there.
class Slide : public RewardClip {
 public:
  Slide(Stage& stage, const Setting& setting) : RewardClip(stage, setting), board_(puzzle_.board) {}

 protected:
  void wire() override;
  /// Shows a node as one that the selected piece can move to, or no longer so.
  virtual void light(Clip& node, bool lit) = 0;
  /// Called as a piece sets out.
  virtual void set_out() {}
  void clear_lights();

  SlideBoard board_;

 private:
  void select(int piece);
  void move_selected_to(int node);

  int selected_ = 0;
  std::vector<int> lit_;
  bool moving_ = false;
};

}  // namespace latchkey::engine
