/*
 * Loads the level in the initialiser list, so that the level and its guide both exist before the
 * game clip receives them.
 */
#include "level21/top_clip.h"

#include "level21/game_mc.h"

namespace latchkey::level21 {

TopClip::TopClip(Stage& stage, Device& device, const std::filesystem::path& art_folder,
                 const std::filesystem::path& level_folder, std::string title)
    : GuidedModule(stage), level_(art_folder, level_folder) {
  add<GameMc>(device, level_, guide_, std::move(title));
}

}  // namespace latchkey::level21
