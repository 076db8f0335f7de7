#pragma once

#include <deque>
#include <functional>

#include "kit/kit.h"
#include "kit/scene/source.h"
#include "runtime/clip.h"

namespace latchkey::kit {

/// How much of the stage a level's controls leave to its views.
struct Framing {
  Rect visible{0, 0, 800, 408};
  Rect subject{96, 60, 608, 336};  ///< Where a close-up's camera puts what it looks at.
};

/// What a player can work in a puzzle.
struct Working {
  /// What takes a press, or, on a drop target, the sockets that are named after what it takes.
  std::vector<std::string> parts;
  /// Takes an item dropped anywhere on it: without sockets, its whole picture is what is worked.
  bool drop_target = false;
  std::string reward;  ///< Never something to work, wherever it lies.
};
/// By the puzzle's name. A puzzle that is not listed works nothing.
using Workings = ByName<Working>;

/// All that a level looks like: its look.toml, its own props, and the scenes in scenes/. A view is
/// either a scene of its own, or a scene under the camera of one of that scene's hotspots.
class Scenery {
 public:
  Scenery(const std::filesystem::path& art_folder, const std::filesystem::path& level_folder,
          Framing framing = {});

  const Kit& kit() const { return kit_; }
  const Framing& framing() const { return framing_; }
  const std::string& music() const { return music_; }
  /// The view that stands for the level on its tile and its start screen.
  const std::string& cover_view() const { return cover_view_; }
  /// The entry of that item or else of its family, which is its name without the last digit.
  ItemLook item_look(const std::string& item) const;
  /// The named lists of dial faces that all levels share.
  const Table& faces() const { return faces_; }

  /// Checks every scene and learns their hotspots; call it once, before any view is asked for.
  /// Gives each scene's figure, by its view, for the level to hold against its rules. Meanwhile
  /// it makes the cover as `add_cover` shows it at the opening, for the start screen.
  ByName<Figure> survey(Staging staging, const Staging& opening);
  bool has_scene(std::string_view view) const { return scenes_.contains(view); }
  /// The scene that shows a view; empty if none does.
  std::string scene_of(std::string_view view) const;
  /// The hotspot that leads to a view and the scene that it is in, or null.
  const std::pair<std::string, Hotspot>* way_to(std::string_view view) const;
  Where where(std::string_view scene) const {
    return {folder_ / "scenes" / (std::string(scene) + ".svg")};
  }

  /// Each close-up that shows in full, and large enough to read, a working part of a puzzle that
  /// is not live there, at its hotspot: a player cannot tell such a picture from a lock that
  /// refuses the answer. `figures` are the survey's, and `live_on` gives the puzzles of a view.
  std::vector<ContentError> close_up_faults(
      const ByName<Figure>& figures, const Workings& workings,
      const std::function<std::vector<std::string>(const std::string&)>& live_on) const;

  Figure figure(std::string_view view, Staging staging) const;
  /// Adds what lies over a view's live parts: the figure's front, and the vignette.
  void add_front(Clip& parent, const Figure& figure) const;
  /// Adds a whole view as a mere picture.
  void add_still(Clip& parent, std::string_view view, Staging staging) const;
  /// Adds the cover view as a mere picture, in the middle of a screen that has no inventory.
  void add_cover(Clip& parent, Staging staging) const;

 private:
  Matrix camera_on(const Rect& box) const;
  /// The staging of a view, from that of its level.
  Staging staged(std::string_view view, Staging staging) const;
  Staging cover_staging(Staging staging) const;

  std::filesystem::path folder_;
  Framing framing_;
  Table look_, faces_;
  Kit kit_;
  std::string music_, cover_view_;
  double dusk_;
  PicturePtr vignette_;
  ByName<ItemLook> items_;
  ByName<std::unique_ptr<Source>> scenes_;
  ByName<std::pair<std::string, Hotspot>> ways_;
  /// The last two figures made, as a player mostly goes back to the view before.
  mutable std::deque<std::pair<Staging, Figure>> recent_;
};

}  // namespace latchkey::kit
