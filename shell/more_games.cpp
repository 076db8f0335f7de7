/*
 * Lays out a centred row of tiles, one for each store address in the settings that isn't empty,
 * and has a press open that address. The title page uses the same count to decide whether to show
 * its button for this panel.
 */
#include "shell/more_games.h"

#include <fmt/format.h>

namespace latchkey::shell {

int store_page_count(const Settings& settings) {
  return int(settings.store_tiles.size() - std::ranges::count(settings.store_tiles, ""));
}

MoreGamesPanel::MoreGamesPanel(Stage& stage, Context& context)
    : Dialog(stage, context.kit, "moregamespanel", {130, 106, 540, 270}, "More games") {
  constexpr const char* kTileSymbols[] = {"Symbol22_24", "Symbol22copy2_28", "Symbol22copy_26"};
  constexpr double kPitch = 156;
  symbol = "Symbol5copy_21";
  const Settings& settings = context.device.settings();
  // Centres the row on 400: three tiles stand at 244, 400 and 556, and a single one at 400.
  double tile_x = 400 - (store_page_count(settings) - 1) * kPitch / 2;
  for (std::size_t i = 0; i < settings.store_tiles.size(); ++i) {
    const std::string& address = settings.store_tiles[i];
    // An empty address takes no room in the row, but i still counts it, so the other tiles keep
    // their own symbols and pictures.
    if (address.empty()) continue;
    Clip& tile = kit::make_pressable(add("", kTileSymbols[i]).move_to({tile_x, 248}), 140, 184);
    tile.picture = context.kit.picture(fmt::format(R"(<store-tile n="{}"/>)", i + 1));
    kit::add_text(tile, {}, "Visit the store", {0, 68}, {.size = 16});
    on_press(tile, [&context, address] { context.device.open_address(address); });
    tile_x += kPitch;
  }
}

}  // namespace latchkey::shell
