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
/// with the groups that it is in; the layer opens those that the shape before did not.
class Layer {
 public:
  void add(std::string markup, const Rect& box, const Group* group) {
    shapes_.push_back({std::move(markup), box, group});
  }
  /// Moves all the shapes of `later` to after its own.
  void append(Layer&& later);
  bool empty() const { return shapes_.empty(); }
  Rect box() const;
  /// All its shapes as one text.
  std::string markup() const;
  /// Empties the layer into a picture whose origin is at `origin`; null if there is nothing in it.
  PicturePtr take_picture(const SvgDefinitions& definitions, const Rect& limit, Point origin = {});

 private:
  struct Shape {
    std::string markup;
    Rect box;
    const Group* group;
  };

  /// The shapes within their groups, each group around a run of shapes that are in it.
  std::vector<SvgNode> nodes() &&;

  std::vector<Shape> shapes_;
};

}  // namespace latchkey::kit
