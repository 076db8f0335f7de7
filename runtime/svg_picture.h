#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/picture.h"

namespace latchkey {

/// An SVG element that knows where it draws, so that it can be left out of a region it misses.
struct SvgNode {
  std::string markup;  ///< A whole shape, or the opening tag of a group.
  Rect box;            ///< In the picture's coordinates.
  std::vector<SvgNode> children;
};

/// Gradients and clip paths by their id, each as markup.
using SvgDefinitions = std::map<std::string, std::string, std::less<>>;

/// A picture of the nodes, cut off at `limit`.
PicturePtr svg_picture(std::vector<SvgNode> nodes, const SvgDefinitions& definitions,
                       const Rect& limit);

}  // namespace latchkey
