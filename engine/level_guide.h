#pragma once

#include "engine/level.h"
#include "kit/guide.h"

namespace latchkey::engine {

/// A level's hints and walkthrough, worked out from its rules and its solution.
class LevelGuide : public kit::Guide {
 public:
  explicit LevelGuide(const Level& level) : level_(level) {}

  const kit::Scenery& scenery() const override { return level_.scenery(); }
  kit::Staging opening() const override { return level_.staging(Var(level_.rules())); }
  std::vector<std::string> hinted_views() const override;
  kit::Hint hint(const std::string& view) const override;
  std::vector<kit::WalkthroughStep> walkthrough() const override;

 private:
  /// The state just after the solution's step on a puzzle's view, or at its end if it has none.
  Var state_after(const Puzzle& puzzle) const;
  /// The puzzle with its answer set, not yet open; or open, if it takes no answer.
  kit::Shot answer_shot(const Puzzle& puzzle, const Var& solved) const;
  void point_out_item(std::vector<kit::Shot>& shots, const std::string& item) const;
  void point_out_clue(std::vector<kit::Shot>& shots, const std::string& view) const;
  std::string what_to_do(const Puzzle& puzzle) const;
  std::string what_to_drop(const Puzzle& puzzle) const;
  std::string caption(const Step& step) const;

  const Level& level_;
};

}  // namespace latchkey::engine
