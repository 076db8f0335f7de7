/*
 * Loads a level from its two folders, then adds the game clip that plays it, along with the guide
 * built on it.
 */
#include "engine/top_clip.h"

#include "engine/game_clip.h"

namespace latchkey::engine {

TopClip::TopClip(Stage& stage, Device& device, const std::filesystem::path& art_folder,
                 const std::filesystem::path& level_folder, int number, std::string title)
    : GuidedModule(stage), level_(art_folder, level_folder) {
  add<GameClip>(device, guide_, level_, number, std::move(title));
}

}  // namespace latchkey::engine
