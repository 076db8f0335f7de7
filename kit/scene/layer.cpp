#include "kit/scene/layer.h"

#include <fmt/format.h>

#include <utility>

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
    if (!node.children.empty()) text += "</g>";
  }
}

}  // namespace

void Layer::add(std::string markup, const Rect& box, const Group* group) {
  std::vector<const Group*> groups;
  for (; group; group = group->outer) groups.push_back(group);
  std::ranges::reverse(groups);
  const std::size_t shared = std::ranges::mismatch(groups, open_).in1 - groups.begin();

  std::vector<SvgNode>* siblings = &nodes_;
  for (std::size_t depth = 0; depth < groups.size(); ++depth) {
    if (depth >= shared) siblings->push_back({groups[depth]->markup});
    siblings->back().box = siblings->back().box.united(box);
    siblings = &siblings->back().children;
  }
  siblings->push_back({std::move(markup), box});
  open_ = std::move(groups);
}

Rect Layer::box() const {
  Rect all;
  for (const SvgNode& node : nodes_) all = all.united(node.box);
  return all;
}

std::string Layer::markup() const {
  std::string text;
  write(nodes_, text);
  return text;
}

PicturePtr Layer::take_picture(const SvgDefinitions& definitions, const Rect& limit, Point origin) {
  if (empty()) return nullptr;
  open_.clear();
  SvgNode all{fmt::format(R"svg(<g transform="translate({} {})">)svg", -origin.x, -origin.y), box(),
              std::exchange(nodes_, {})};
  shift(all, origin * -1);
  std::vector<SvgNode> roots;
  roots.push_back(std::move(all));
  return svg_picture(std::move(roots), definitions, limit.moved(origin * -1));
}

}  // namespace latchkey::kit
