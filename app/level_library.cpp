#include "app/level_library.h"

#include <fmt/format.h>

#include "engine/top_clip.h"
#include "level21/top_clip.h"
#include "platform/heap.h"
#include "runtime/text.h"
#include "runtime/workers.h"

namespace latchkey::app {

namespace fs = std::filesystem;

LevelLibrary::LevelLibrary(fs::path share_folder, Device& device)
    : share_folder_(std::move(share_folder)),
      device_(device),
      titles_(kit::Table::read(share_folder_ / "levels/places.toml")) {}

Cover LevelLibrary::cover(const std::string& name) {
  return {titles_.text_or(name, {}),
          png_picture(share_folder_ / "covers" / (name + ".png"), Cover::kArea)};
}

std::unique_ptr<Module> LevelLibrary::load(const std::string& name, Stage& stage) {
  platform::keep_freed_memory();
  for (int level = 1; level <= kLevelCount; ++level) {
    const fs::path folder = share_folder_ / "levels" / fmt::format("level{:02}", level);
    if (module_name(level) != name || !fs::is_directory(folder)) continue;
    if (level == level21::kLevelNumber) {
      return std::make_unique<level21::TopClip>(stage, device_, share_folder_ / "art", folder,
                                                titles_.text(name));
    }
    return std::make_unique<engine::TopClip>(stage, device_, share_folder_ / "art", folder, level,
                                             titles_.text(name));
  }
  throw std::runtime_error("no such module: " + name);
}

void LevelLibrary::unloading() { platform::release_freed_memory(); }

void LevelLibrary::unloaded() {
  // A level sets its text at sizes of its own, and the fonts for each size would be kept for good.
  forget_fonts();
  // The threads go first, so that the freed memory that they keep to hand is given back too.
  Workers::shared().renew();
  platform::give_back_freed_memory();
}

}  // namespace latchkey::app
