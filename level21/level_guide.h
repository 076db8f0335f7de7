/*
 * Solves the level once, when the guide is built, and answers requests for hints and steps from
 * that stored solution. The methods are const and work out their states afresh, so they can be
 * called in whatever order suits.
 */
#pragma once

#include "kit/guide.h"
#include "level21/level.h"
#include "level21/solution.h"

namespace latchkey::level21 {

/// The level's hints and walkthrough, all worked out from its rules.
class LevelGuide : public kit::Guide {
 public:
  explicit LevelGuide(const Level& level) : level_(level), solution_(solve(level.rules())) {}

  const kit::Scenery& scenery() const override { return level_.scenery(); }
  kit::Staging opening() const override { return level_.staging({}); }
  std::vector<std::string> hinted_views() const override;
  kit::Hint hint(const std::string& view) const override;
  std::vector<kit::WalkthroughStep> walkthrough() const override;

 private:
  const Rules& rules() const { return level_.rules(); }
  Data state_after(const std::string& view) const;
  kit::Shot answer_shot(const std::string& view) const;
  std::string what_to_do(const Puzzle& puzzle) const;
  std::string caption(const Step& step) const;

  // Held by reference, so the level must outlive the guide.
  const Level& level_;
  // In the order of play: a state is reached by applying these from the first.
  std::vector<Step> solution_;
};

}  // namespace latchkey::level21
