#pragma once

#include "engine/level_guide.h"

namespace latchkey::engine {

/// The panel "walk", which slides in from the left with the level's solution as a long column of
/// captioned pictures. While it is out, it dims the view and takes its presses. A step is drawn
/// only while it is scrolled into sight.
class WalkthroughPanel : public Clip {
 public:
  WalkthroughPanel(Stage& stage, const LevelGuide& guide, std::size_t step_count, int level_number);

  void open();

 private:
  void show_steps_in_sight();
  void draw_step(Clip& row, std::size_t index) const;

  const LevelGuide& guide_;
  std::vector<kit::WalkthroughStep> steps_;  ///< Empty until the panel is first opened.
  Clip *scrim_, *content_, *window_;
};

}  // namespace latchkey::engine
