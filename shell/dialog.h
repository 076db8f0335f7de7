#pragma once

#include "shell/widgets.h"

namespace latchkey::shell {

/// A panel over the dimmed stage, hidden until someone shows it, and again by its close button.
class Dialog : public Clip {
 public:
  Dialog(Stage& stage, const kit::Kit& kit, std::string name, const Rect& area, std::string title,
         std::string close_name = "close_bt")
      : Clip(stage, std::move(name)) {
    visible = false;
    add_dialog_frame(*this, kit, area, std::move(title));
    on_press(kit::add_close_button(*this, kit, area, std::move(close_name)), [this] { close(); });
  }

 protected:
  virtual void close() { visible = false; }
};

}  // namespace latchkey::shell
