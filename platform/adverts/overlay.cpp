/*
 * Builds a panel whose close button and back key both lead to dismiss(), which removes the clip
 * before it calls the action.
 */
#include "platform/adverts/overlay.h"

#include "runtime/stage.h"

namespace latchkey::platform {

Overlay::Overlay(Stage& stage, const kit::Kit& kit, std::string name, const Rect& area,
                 std::string title, Action dismissed)
    : Clip(stage, std::move(name)), dismissed_(std::move(dismissed)) {
  kit::add_scrim(*this);
  kit::add_panel(*this, kit, area, std::move(title));
  // Made before the close button, so that pictures added to it later do not cover that button.
  content_ = add();
  kit::add_close_button(*this, kit, area, "close").on(Event::click, "close", [this] { dismiss(); });
  on(Event::back_key, "close", [this] { dismiss(); });
  stage.take_back_key(*this);
}

void Overlay::dismiss() {
  remove();
  dismissed_();
}

}  // namespace latchkey::platform
