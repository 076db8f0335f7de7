#pragma once

#include "level21/data.h"

namespace latchkey::level21 {

/// What the column of the inventory and the row of controls leave of the stage.
inline constexpr kit::Framing kFraming{.visible = {0, 44, 690, 436}, .subject = {62, 82, 566, 340}};

/// The level's folder, read and checked: its rules and its scenery.
class Level {
 public:
  /// Throws a `ContentError` that names the file and line of the first fault.
  Level(const std::filesystem::path& art_folder, const std::filesystem::path& folder);

  const Rules& rules() const { return rules_; }
  const kit::Scenery& scenery() const { return scenery_; }
  const kit::Kit& kit() const { return scenery_.kit(); }

  /// The state of a play as the scenes see it, with nothing live.
  kit::Staging staging(const Data& data) const;
  const std::string& name_of(const Item& item) const { return looks_.at(item.id).name; }
  /// The picture of each item, in the order of their numbers.
  const std::vector<PicturePtr>& icons() const { return icons_; }

 private:
  void check_scenes();
  void check_close_ups(const kit::ByName<kit::Figure>& figures) const;

  kit::Scenery scenery_;
  Rules rules_;
  kit::ByName<kit::ItemLook> looks_;
  std::vector<PicturePtr> icons_;
};

}  // namespace latchkey::level21
