/*
 * Brings a level's module onto the stage and takes it off again. The loader waits a frame, asks
 * the library for the module, attaches it and reports either completion or the reason for failure.
 * Once added, the module hides the loading animation of each clip above it, a single time.
 */
#include "runtime/module.h"

#include <exception>

#include "runtime/stage.h"

namespace latchkey {

Module::Module(Stage& stage) : Clip(stage) {
  on(Event::added_to_stage, "onAdded", [this] {
    off(Event::added_to_stage, "onAdded");
    for (Clip* host = parent(); host; host = host->parent()) {
      if (Clip* animation = host->child("LoaderAnim")) animation->visible = false;
    }
  });
}

Loader::Loader(Stage& stage, ModuleLibrary& library, std::string module_name, Action completed,
               std::function<void(const std::string& reason)> failed)
    : Clip(stage, "loader"), library_(library) {
  // A frame later, so that the host's loading screen is up while the files are read.
  after(1000.0 / Stage::kFramesPerSecond, [=, this] {
    std::unique_ptr<Module> module;
    try {
      module = library_.load(module_name, this->stage());
    } catch (const std::exception& error) {
      return failed(error.what());
    }
    content_ = *module;
    attach(std::move(module));
    completed();
  });
}

Loader::~Loader() {
  library_.unloading();
  free_children();
  // The children are freed explicitly, so that the module is gone before this call.
  library_.unloaded();
}

}  // namespace latchkey
