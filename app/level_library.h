#pragma once

#include <filesystem>

#include "kit/table.h"
#include "runtime/device.h"
#include "runtime/module.h"

namespace latchkey::app {

/// The levels of the game's data folder, each handed to the engine that plays it.
class LevelLibrary : public ModuleLibrary {
 public:
  LevelLibrary(std::filesystem::path share_folder, Device& device);

  Cover cover(const std::string& name) override;
  std::unique_ptr<Module> load(const std::string& name, Stage& stage) override;
  void unloading() override;
  void unloaded() override;

 private:
  std::filesystem::path share_folder_;
  Device& device_;
  kit::Table titles_;
};

}  // namespace latchkey::app
