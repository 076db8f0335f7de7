/*
 * Builds the shell and the overlays on one stage.
 */
#include "app/game.h"

#include "platform/folders.h"
#include "shell/main_clip.h"

namespace latchkey::app {

Game::Game(Device& device, platform::Time time)
    : kit_(platform::share_folder() / "art"),
      library_(platform::share_folder(), device),
      overlays_(stage_.root().add("overlays")),
      adverts_(overlays_, kit_, device.settings()),
      rating_(overlays_, kit_, device),
      network_(stage_, time) {
  stage_.root().add<shell::Main>(device, Services{adverts_, rating_, network_}, library_, kit_);
  // The adverts needed this clip before the shell existed, so adopting it here moves it over the
  // shell.
  stage_.root().adopt(overlays_);
}

}  // namespace latchkey::app
