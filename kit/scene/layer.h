#pragma once

#include <string>
#include <vector>

#include "runtime/svg_picture.h"

namespace latchkey::kit {

/// An open `<g>`, and through `outer` all that are open around it.
struct Group {
  std::string markup;
  const Group* outer = nullptr;
};

/// The shapes of one picture. A scene's groups may reach across several layers, so each shape comes
/// with the groups that it is in, and the layer opens those that it has not open yet.
class Layer {
 public:
  void add(std::string markup, const Rect& box, const Group* group);
  bool empty() const { return nodes_.empty(); }
  Rect box() const;
  /// All its shapes as one text.
  std::string markup() const;
  /// Empties the layer into a picture whose origin is at `origin`; null if there is nothing in it.
  PicturePtr take_picture(const SvgDefinitions& definitions, const Rect& limit, Point origin = {});

 private:
  std::vector<SvgNode> nodes_;
  std::vector<const Group*> open_;  ///< The outermost first.
};

}  // namespace latchkey::kit
