#pragma once

#include <string>
#include <vector>

#include "runtime/module.h"

namespace latchkey::testing {

/// Levels that hold nothing but a game clip for a test to send from label to label: "start", "p1",
/// "p2", "p3" and "end". "p1", "p3" and "start" have hint cards, in that order, and each card is a
/// child named "card-" and its label.
class FakeLibrary : public ModuleLibrary {
 public:
  bool broken = false;  ///< While set, loading throws.
  std::vector<std::string> loaded, covers_asked;
  /// For each time that the library was told of an unload, whether the module had been freed.
  std::vector<bool> unloads;

  Cover cover(const std::string& name) override;
  std::unique_ptr<Module> load(const std::string& name, Stage& stage) override;
  void unloading() override { unloads.push_back(module_freed_); }
  void unloaded() override { unloads.push_back(module_freed_); }

 private:
  bool module_freed_ = false;
};

}  // namespace latchkey::testing
