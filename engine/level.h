#pragma once

#include "engine/solution.h"
#include "kit/scenery.h"

namespace latchkey::engine {

/// A level's folder, read and checked whole: its rules, its scenery, and a way through it.
class Level {
 public:
  /// Throws a `ContentError` that names the file and line of the first fault.
  Level(const std::filesystem::path& art_folder, const std::filesystem::path& folder);

  const Rules& rules() const { return rules_; }
  const kit::Scenery& scenery() const { return scenery_; }
  const kit::Kit& kit() const { return scenery_.kit(); }
  const std::vector<Step>& solution() const { return solution_; }

  /// The state of a play as the scenes see it, with nothing live.
  kit::Staging staging(const Var& var) const;
  /// The name that a view's scene knows its puzzle by: the exit view may show the door's.
  std::string staged_puzzle(const std::string& view) const;
  const std::string& item_name(const std::string& item) const { return items_.at(item).name; }
  /// Where a loose item lies in its scene.
  const Rect& place_of(const std::string& item) const { return places_.at(item); }
  PicturePtr icon(const std::string& item) const;

 private:
  void check_scenes();
  void check_close_ups(const kit::ByName<kit::Figure>& figures) const;

  kit::Scenery scenery_;
  Rules rules_;
  std::vector<Step> solution_;
  kit::ByName<kit::ItemLook> items_;
  kit::ByName<Rect> places_;
};

}  // namespace latchkey::engine
