/*
 * Builds a level's tile in one go: the cover or a shut door at the back, chains and a price over
 * it if the level is still closed, then the frame, the number and the title. The progress is read
 * once, at construction, and the tile doesn't watch it for later changes.
 */
#include "shell/level_tile.h"

#include <fmt/format.h>

#include "kit/controls.h"

namespace latchkey::shell {

LevelTile::Art::Art(const kit::Kit& kit)
    : frame(kit.picture("<tile-frame/>")),
      chains(kit.picture("<tile-chains/>")),
      shut_door(kit.picture("<tile-door/>")) {}

LevelTile::LevelTile(Stage& stage, Context& context, const Art& art, int level)
    : Clip(stage, fmt::format("S{}", level)) {
  constexpr double kNameRoom = 146;
  kit::make_pressable(*this).area = Rect{-110, -61, 220, 142};
  set_frame_count(2);

  const Cover cover = context.library.cover(module_name(level));
  kit::add_picture(*this, cover.picture ? cover.picture : art.shut_door);
  if (context.progress.is_open(level)) {
    go_to(2);
  } else {
    kit::add_picture(*this, art.chains);
    kit::add_text(*this, "txt1", fmt::format("Coin-{}", level_price(level)), {10, 34},
                  {.size = 14});
  }
  kit::add_picture(*this, art.frame);
  kit::add_text(*this, {}, std::to_string(level), {-84, 67}, {.size = 17, .colour = kit::kInk});
  Text& title =
      kit::add_text(*this, {}, cover.title.empty() ? fmt::format("Level {}", level) : cover.title,
                    {12, 68}, {.font = "Vollkorn Semi-Bold", .size = 16});
  // Shrinks a long title to its room but never enlarges a short one: 292 wide gives 146 / 292 =
  // 0.5, while 100 wide gives 1.46, which is cut to 1.
  title.scale_x = title.scale_y = std::min(1.0, kNameRoom / title.own_bounds().width);
}

}  // namespace latchkey::shell
