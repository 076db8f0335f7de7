#pragma once

#include "kit/controls.h"

namespace latchkey::platform {

/// A panel over the whole game, which it dims and whose presses and back key it swallows. Its close
/// button and the back key both dismiss it.
class Overlay : public Clip {
 public:
  /// `dismissed` is called once it has gone.
  Overlay(Stage& stage, const kit::Kit& kit, std::string name, const Rect& area, std::string title,
          Action dismissed);

  void dismiss();
  /// Where to put what the panel shows, so that it lies under the close button.
  Clip& content() { return *content_; }

 private:
  Handle<Clip> content_;
  Action dismissed_;
};

}  // namespace latchkey::platform
