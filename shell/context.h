#pragma once

#include "kit/kit.h"
#include "runtime/device.h"
#include "runtime/module.h"
#include "shell/adverts.h"
#include "shell/progress.h"

namespace latchkey::shell {

// The labels of the shell's frames.
inline constexpr char kTitlePage[] = "mainpage", kLevelSelect[] = "level", kGame[] = "game";

/// What the shell's screens and panels share.
struct Context {
  Clip& timeline;  ///< The shell's main clip: a screen's controls are its children.
  Device& device;
  ModuleLibrary& library;
  const kit::Kit& kit;
  Progress progress;
  Adverts adverts;
  Action open_earn_panel;
  int level = kFreeLevel;  ///< The one whose tile was tapped last.
};

}  // namespace latchkey::shell
