#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/content_error.h"
#include "kit/motion.h"
#include "runtime/picture.h"

namespace latchkey::kit {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Named values that a scene's formulas can use.
using Facts = ByName<std::string>;

/// How an item is drawn and what it is called.
struct ItemLook {
  std::string prop, name;
  Facts parameters;
  int number = 1;  ///< Within its family; a prop with the parameter `n` is given it.
};

/// The state of play, as much of it as a scene can show.
struct Staging {
  Matrix camera;
  Rect limit = kStageArea;  ///< Nothing is kept outside this.
  Facts globals;
  ByName<bool> flags;
  /// What each puzzle's row says. "progress" is how far its animation has run, from 0 to 1.
  ByName<Facts> puzzles;
  ByName<ItemLook> items;
  /// The puzzles and loose controls to be given as parts. All others are only part of the picture.
  std::set<std::string, std::less<>> live;
};

/// A piece of a live puzzle that must be a clip of its own: a control, or a layer of its picture.
struct Part {
  std::string name;  ///< Empty for a mere layer.
  Point at;          ///< Its origin on the stage. `area` and `faces` lie about it.
  Rect area;
  std::vector<PicturePtr> faces;
  int shows = 1;                ///< The face that it starts on; 0 if it starts hidden.
  std::vector<Motion> motions;  ///< Of the moves that it is in, the outermost first.
  std::optional<Rect> window;   ///< The only part of the stage where it shows.
  std::string phase;            ///< The only phase of its puzzle in which it shows, if any.
};

/// A thing in a scene that another view looks at more closely, or that leads to one.
struct Hotspot {
  std::string to;
  Rect touch;   ///< Where it takes a press; empty for a camera that nobody taps.
  Rect frames;  ///< What the close-up's camera must take in.
  Where where;
};

/// A scene made ready for the stage, from back to front.
struct Figure {
  PicturePtr back;
  ByName<std::vector<Part>> puzzles;
  std::vector<Part> loose;  ///< Live controls that belong to no puzzle: items that lie about.
  PicturePtr front;

  std::vector<Hotspot> hotspots;
  std::set<std::string> flags_asked;  ///< No other flag makes a difference to it.
};

}  // namespace latchkey::kit
