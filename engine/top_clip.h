#pragma once

#include "engine/level_guide.h"
#include "runtime/device.h"
#include "runtime/module.h"

namespace latchkey::engine {

/// A loaded level: its data, and the game clip that plays it.
class TopClip : public kit::GuidedModule {
 public:
  /// Throws a `ContentError` if the level's folder is not sound.
  TopClip(Stage& stage, Device& device, const std::filesystem::path& art_folder,
          const std::filesystem::path& level_folder, int number, std::string title);

  const kit::Guide& guide() const override { return guide_; }

 private:
  Level level_;
  LevelGuide guide_{level_};
};

}  // namespace latchkey::engine
