#pragma once

#include "shell/dialog.h"

namespace latchkey::shell {

/// The daily spin. The wheel turns once for a press, and pays the same wherever it stops.
class SpinPanel : public Dialog {
 public:
  SpinPanel(Stage& stage, Context& context);

 private:
  void spin();
  void close() override;

  Clip& wheel_;
  Clip& disc_;
  Text& caption_;
};

}  // namespace latchkey::shell
