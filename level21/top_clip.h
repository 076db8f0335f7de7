#pragma once

#include "level21/level_guide.h"
#include "runtime/device.h"

namespace latchkey::level21 {

inline constexpr int kLevelNumber = 21;

/// Level 21 as it is loaded: its data, and the game clip that plays it.
class TopClip : public kit::GuidedModule {
 public:
  /// Throws a `ContentError` if the level's folder is not sound. The device must outlive it.
  TopClip(Stage& stage, Device& device, const std::filesystem::path& art_folder,
          const std::filesystem::path& level_folder, std::string title);

  const kit::Guide& guide() const override { return guide_; }

 private:
  Level level_;
  LevelGuide guide_{level_};
};

}  // namespace latchkey::level21
