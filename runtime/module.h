#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace latchkey {

/// The help for one view of a level.
struct HintCard {
  /// What a card is drawn in, about the origin of the clip that it is drawn on.
  static constexpr Rect kArea{-300, -140, 600, 300};

  std::string label;  ///< Of the view that it helps with.
  std::function<void(Clip& card)> draw;
};

/// The outermost clip of a level, and the owner of all that the level has loaded. Its child
/// "gameMc" is the game clip. Once it is on the stage it hides its host's "LoaderAnim".
class Module : public Clip {
 public:
  explicit Module(Stage& stage);

  /// In a lasting order, since the number of a bought card is saved.
  virtual std::vector<HintCard> hint_cards() const = 0;
};

/// What can be shown of a level without loading it.
struct Cover {
  /// What the picture covers, about its own origin.
  static constexpr Rect kArea{-100, -51, 200, 102};

  std::string title;
  PicturePtr picture;  ///< Null if the level has none.
};

inline constexpr int kLevelCount = 30;

inline std::string module_name(int level) { return "level-" + std::to_string(level); }

/// Where modules come from.
class ModuleLibrary {
 public:
  virtual ~ModuleLibrary() = default;

  virtual Cover cover(const std::string& name) = 0;
  /// Throws, with the reason, if the module is missing or broken.
  virtual std::unique_ptr<Module> load(const std::string& name, Stage& stage) = 0;
  /// Called as a loader goes, before the module that it held is freed, and again once it has been.
  virtual void unloading() {}
  virtual void unloaded() {}
};

/// Loads one module and then holds it as its child. Removing the loader unloads the module with
/// everything that it runs, or cancels a load that has not finished.
class Loader : public Clip {
 public:
  Loader(Stage& stage, ModuleLibrary& library, std::string module_name, Action completed,
         std::function<void(const std::string& reason)> failed);
  ~Loader() override;

  /// Null until the load has completed.
  Module* content() const { return content_.get(); }

 private:
  ModuleLibrary& library_;
  Handle<Module> content_;
};

}  // namespace latchkey
