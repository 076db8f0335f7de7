#include "runtime/svg_picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "runtime/cairo_handles.h"
#include "runtime/hash.h"

namespace latchkey {
namespace {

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

/// librsvg's time goes by the number of elements, seen or not, so each region gets a document of
/// only those that reach into it.
class SvgPicture : public Picture {
 public:
  SvgPicture(std::vector<SvgNode> nodes, SvgDefinitions definitions, Rect bounds, std::size_t key)
      : Picture(bounds, key), nodes_(std::move(nodes)), definitions_(std::move(definitions)) {}

  void paint(cairo_t* context, const Rect& region) const override {
    const std::string text = document(region);
    const std::unique_ptr<RsvgHandle, FreeWith<g_object_unref>> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr));
    const RsvgRectangle viewport{region.x, region.y, region.width, region.height};
    if (handle) rsvg_handle_render_document(handle.get(), context, &viewport, nullptr);
  }

 private:
  std::string document(const Rect& region) const {
    std::string body;
    write(nodes_, region, body);
    SvgDefinitions used;
    gather(body, definitions_, used);
    std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}"><defs>)",
                    region.x, region.y, region.width, region.height);
    for (const auto& [id, definition] : used) text += definition;
    return text + "</defs>" + body + "</svg>";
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
