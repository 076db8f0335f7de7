/*
 * Turns a flat run of shapes, each pointing to its innermost group, into a tree of nodes, and that
 * tree into a picture or a text. nodes() builds the tree and uses up the shapes, so markup() works
 * on a copy. The groups are not owned: they must live until nodes() has copied their markup.
 */
#include "kit/scene/layer.h"

#include <fmt/format.h>

#include <iterator>

namespace latchkey::kit {
namespace {

void shift(SvgNode& node, Point by) {
  node.box = node.box.moved(by);
  for (SvgNode& child : node.children) shift(child, by);
}

void write(const std::vector<SvgNode>& nodes, std::string& text) {
  for (const SvgNode& node : nodes) {
    text += node.markup;
    write(node.children, text);
    // A group is begun only for a shape, so it has at least one child, while a shape has none and
    // gets no closing tag.
    if (!node.children.empty()) text += "</g>";
  }
}

}  // namespace

void Layer::append(Layer&& later) {
  shapes_.insert(shapes_.end(), std::make_move_iterator(later.shapes_.begin()),
                 std::make_move_iterator(later.shapes_.end()));
  later.shapes_.clear();
}

Rect Layer::box() const {
  Rect all;
  for (const Shape& shape : shapes_) all = all.united(shape.box);
  return all;
}

std::vector<SvgNode> Layer::nodes() && {
  std::vector<SvgNode> nodes;
  std::vector<const Group*> open, groups;  // The outermost first.
  for (Shape& shape : shapes_) {
    groups.clear();
    for (const Group* group = shape.group; group; group = group->outer) groups.push_back(group);
    std::ranges::reverse(groups);
    // How many outer groups are still open from the shape before, compared by address. After a
    // shape in wall and door, one in wall and window shares 1: wall goes on and window is begun. A
    // group that was left is begun anew, which keeps the shapes in order.
    const std::size_t shared = std::ranges::mismatch(groups, open).in1 - groups.begin();

    std::vector<SvgNode>* siblings = &nodes;
    for (std::size_t depth = 0; depth < groups.size(); ++depth) {
      if (depth >= shared) siblings->push_back({groups[depth]->markup});
      siblings->back().box = siblings->back().box.united(shape.box);
      siblings = &siblings->back().children;
    }
    siblings->push_back({std::move(shape.markup), shape.box});
    std::swap(open, groups);
  }
  shapes_.clear();
  return nodes;
}

std::string Layer::markup() const {
  std::string text;
  write(Layer(*this).nodes(), text);
  return text;
}

PicturePtr Layer::take_picture(const SvgDefinitions& definitions, const Rect& limit, Point origin) {
  if (empty()) return nullptr;
  // box() must stay ahead of nodes(), which empties the shapes; braces evaluate from left to
  // right.
  SvgNode all{fmt::format(R"svg(<g transform="translate({} {})">)svg", -origin.x, -origin.y), box(),
              std::move(*this).nodes()};
  // The transform does not reach the boxes, so they move separately: with an origin at x 100, a
  // box at 120 goes to 20.
  shift(all, origin * -1);
  std::vector<SvgNode> roots;
  roots.push_back(std::move(all));
  return svg_picture(std::move(roots), definitions, limit.moved(origin * -1));
}

}  // namespace latchkey::kit
