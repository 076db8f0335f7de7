#include "runtime/svg_picture.h"

#include "runtime/hash.h"
#include "runtime/svg_paint.h"

namespace latchkey {
namespace {

/// The markup of the nodes that reach into the region, which is what a picture of them is known by.
void write(const std::vector<SvgNode>& nodes, const Rect& region, std::string& markup) {
  for (const SvgNode& node : nodes) {
    if (!node.box.overlaps(region)) continue;
    markup += node.markup;
    if (node.children.empty()) continue;
    write(node.children, region, markup);
    markup += "</g>";
  }
}

/// Copies into `used` the definitions that `markup` refers to, directly or through one another.
void gather(std::string_view markup, const SvgDefinitions& all, SvgDefinitions& used) {
  constexpr std::string_view kReference = "url(#";
  for (auto at = markup.find(kReference); at != markup.npos; at = markup.find(kReference, at)) {
    at += kReference.size();
    const auto found = all.find(markup.substr(at, markup.find(')', at) - at));
    if (found != all.end() && used.insert(*found).second) gather(found->second, all, used);
  }
}

/// A region is painted with only the nodes that reach into it.
class SvgPicture : public Picture {
 public:
  SvgPicture(std::vector<SvgNode> nodes, SvgDefinitions definitions, Rect bounds, std::size_t key)
      : Picture(bounds, key), nodes_(std::move(nodes)), definitions_(std::move(definitions)) {}

  void paint(cairo_t* context, const Rect& region) const override {
    SvgPainter painter(context, definitions_);
    paint(painter, nodes_, region);
  }

 private:
  static void paint(SvgPainter& painter, const std::vector<SvgNode>& nodes, const Rect& region) {
    for (const SvgNode& node : nodes) {
      if (!node.box.overlaps(region)) continue;
      painter.paint(node.markup);
      if (node.children.empty()) continue;
      paint(painter, node.children, region);
      painter.close();
    }
  }

  std::vector<SvgNode> nodes_;
  SvgDefinitions definitions_;
};

}  // namespace

PicturePtr svg_picture(std::vector<SvgNode> nodes, const SvgDefinitions& definitions,
                       const Rect& limit) {
  Rect bounds;
  for (const SvgNode& node : nodes) bounds = bounds.united(node.box.intersected(limit));
  std::string body;
  write(nodes, bounds, body);
  SvgDefinitions used;
  gather(body, definitions, used);
  std::size_t key = hash_of(body, hash_of(bounds));
  for (const auto& [id, definition] : used) key = hash_of(key, definition);
  return std::make_shared<SvgPicture>(std::move(nodes), std::move(used), bounds, key);
}

}  // namespace latchkey
