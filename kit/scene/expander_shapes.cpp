/*
 * Turns shapes, text and definitions into SVG markup and adds it to the layer that the context
 * points at. A shape applies its transform and inherited paint, gets a box in stage coordinates,
 * and is written only if that box still has something left within the clip. A definition is stored
 * under an id made from its contents, and the scope maps the scene's own name to that id, so it
 * has to be expanded before anything refers to it. Attributes are taken out as they are
 * understood, and what remains is either written or refused.
 */
#include <fmt/format.h>

#include <unordered_set>

#include "kit/scene/expander.h"
#include "kit/scene/extent.h"
#include "kit/scene/values.h"
#include "runtime/svg_markup.h"

namespace latchkey::kit {
namespace {

// The clip for the inside of a definition, from -100000 to 100000 both ways. Where a definition
// will be used is not known yet, so its content must not be dropped for lying off the stage.
constexpr Rect kEverywhere{-1e5, -1e5, 2e5, 2e5};

/// The attributes that say how a shape is painted, which a group may hand down.
bool is_style(std::string_view name) {
  return name.starts_with("fill") || name.starts_with("stroke") || name == "opacity" ||
         name == "clip-path" || name == "clip-rule" || name == "paint-order";
}

bool is_geometry(std::string_view name) {
  static const std::unordered_set<std::string_view> kNames = {
      "x", "y",  "width", "height", "rx", "ry", "cx",     "cy",
      "r", "x1", "y1",    "x2",     "y2", "d",  "points", "transform"};
  return kNames.contains(name);
}

void append_escaped(std::string& safe, std::string_view text) {
  for (const char c : text) {
    // The result goes between double quotes, where '>' and the apostrophe may stand as they are. A
    // '<' becomes a numeric reference to character 60.
    if (c == '&' || c == '<' || c == '"') {
      safe += fmt::format("&#{};", int(c));
    } else {
      safe += c;
    }
  }
}

/// An element with an opacity is drawn apart, on a surface of its own; a shape needs none.
void split_opacity(Attributes& attributes) {
  const auto opacity = attributes.take("opacity");
  if (!opacity) return;
  // An opacity of 0.5 on a shape with a fill-opacity of 0.4 gives a fill-opacity of 0.2 and a
  // stroke-opacity of 0.5, as a missing one counts as 1.
  for (const std::string_view name : {"fill-opacity", "stroke-opacity"}) {
    attributes.add(name, to_text(to_number(*opacity) * attributes.take_number(name, 1)));
  }
}

}  // namespace

std::string Expander::reference(std::string_view id, const Scope& scope) const {
  // Names of definitions are kept in the scope with a "#" in front, so they cannot clash with
  // plain values such as "frame". An id that define() has already made is accepted as it is.
  if (const std::string* local = scope.find(fmt::format("#{}", id))) return *local;
  if (definitions_.contains(id)) return std::string(id);
  throw BadValue(fmt::format("expected \"{}\" to be defined before it is used", id));
}

std::string Expander::markup_of(const Element& e) const {
  std::string markup;
  if (!e.attributes.entries().empty()) markup.reserve(200);
  for (const auto& [name, value] : e.attributes.entries()) {
    markup.append(" ").append(name).append("=\"");
    // A tint replaces any colour of fill or stroke but leaves "none" alone, so that unpainted
    // areas stay unpainted. This has to come before the test for references, or a gradient would
    // show through the tint.
    if (!e.context.tint.empty() && (name == "fill" || name == "stroke") && value != "none") {
      // Gradients are light and shade, which an outline has none of.
      markup += svg_reference(value) ? "none" : kit_.palette().colour(e.context.tint);
    } else if (const auto id = svg_reference(value)) {
      markup += fmt::format("url(#{})", reference(*id, e.scope));
    } else if ((name == "fill" || name == "stroke" || name == "stop-color") && value != "none") {
      markup += kit_.palette().colour(value);
    } else {
      append_escaped(markup, value);
    }
    markup += '"';
  }
  return markup;
}

// Carries into the context what later boxes depend on. An attribute that is absent leaves the
// context's value as it was.
void Expander::inherit(const Element& e, Context& context) const {
  const Attributes& attributes = e.attributes;
  if (const std::string* stroke = attributes.find("stroke")) context.stroked = *stroke != "none";
  context.stroke_width = attributes.number("stroke-width", context.stroke_width);
  if (const std::string* clip = attributes.find("clip-path")) {
    const auto box = clip_boxes_.find(reference(svg_reference(*clip).value_or(*clip), e.scope));
    if (box == clip_boxes_.end()) throw BadValue("expected a <clipPath> for \"clip-path\"");
    // The clip can only shrink here. The box of the clip path is in local coordinates, so to_stage
    // must already include the element's own transform.
    context.clip = context.clip.intersected(context.to_stage(box->second));
  }
}

void Expander::open_group(Context& context, const Matrix& m, const std::string& attributes) {
  if (m == Matrix{} && attributes.empty()) return;
  // The new matrix goes on the right, so points pass through it first and then through the groups
  // outside.
  context.to_stage = context.to_stage * m;
  const std::string transform =
      m == Matrix{} ? ""
                    : fmt::format(R"svg( transform="matrix({} {} {} {} {} {})")svg", float(m.xx),
                                  float(m.yx), float(m.xy), float(m.yy), float(m.dx), float(m.dy));
  // The context keeps the address of the new group, and so do the groups opened within it, so
  // groups_ must not move its elements when it grows.
  context.group = &groups_.emplace_back("<g" + transform + attributes + ">", context.group);
}

void Expander::open_group(Element& e) {
  const Matrix placement = e.attributes.take_placement();
  e.context.lettering.take(e.attributes);
  // Placement and lettering have been taken out by now, so whatever is not a style is a mistake in
  // the scene.
  for (const auto& [name, value] : e.attributes.entries()) {
    if (!is_style(name)) throw BadValue(fmt::format("unknown attribute \"{}\"", name));
  }
  open_group(e.context, placement, markup_of(e));
  // This follows the opening of the group because a clip path on a group is measured in the
  // coordinates that the group's transform sets up.
  inherit(e, e.context);
  // These are now in the group's own markup; left in place, they could be applied a second time.
  e.attributes = {};
}

// Text is turned into the outlines of its letters and then drawn as a path, so boxes, shades and
// tints work for it as for other shapes. Taking "x" and "y" here keeps them off the path, whose
// data already starts from that point.
void Expander::text(Element& e) {
  e.context.lettering.take(e.attributes);
  const Point at{e.attributes.take_number("x", 0), e.attributes.take_number("y", 0)};
  const std::string data = e.context.lettering.path(
      filled(e.node.child_value(), e.scope, e.context), at, kit_.set_texts());
  if (data.empty()) return;
  e.attributes.add("d", data);
  shape(e, "path");
}

void Expander::shape(Element& e, std::string_view tag) {
  const std::string shades = e.attributes.take("shade").value_or("");
  Context& context = e.context;
  // The transform is looked up and not taken, as it must still be written with the shape. In the
  // context it only serves to work out the box.
  if (const std::string* transform = e.attributes.find("transform")) {
    context.to_stage = context.to_stage * parse_transform(*transform);
  }
  inherit(e, context);
  split_opacity(e.attributes);
  Element outline{e.node, {}, e.scope, context};
  for (const auto& [name, value] : e.attributes.entries()) {
    if (!is_style(name) && !is_geometry(name)) {
      throw BadValue(fmt::format("unknown attribute \"{}\"", name));
    }
    // The outline keeps geometry, clipping and such attributes as "fill-rule", but not the paint
    // itself, which each shade supplies below.
    if (!shades.empty() && name != "fill" && !name.starts_with("stroke")) {
      outline.attributes.add(name, value);
    }
  }

  const Rect extent = shape_extent(tag, e.attributes);
  const double rim = context.stroked ? context.stroke_width * 1.5 : 0;  // Mitres reach that far.
  // The box is grown before it is transformed, so the stroke is scaled along with the shape: a
  // width of 4 adds 6 units, which become 12 on the stage at double size.
  const Rect box = context.to_stage(extent.grown(rim)).intersected(context.clip);
  const auto markup = [&](const Element& from, const std::string& more) {
    return fmt::format("<{}{}{}/>", tag, markup_of(from), more);
  };
  // A shape out of sight costs no markup, though its attribute names have been checked by now.
  if (box.empty()) return;
  std::string all = markup(e, "");
  // Each shade paints the same outline once more on top, in the order of the list: two shades make
  // three elements, all added as one piece.
  for (const std::string_view shade :
       to_list(context.tint.empty() ? std::string_view(shades) : "")) {
    all += markup(
        outline, fmt::format(R"svg( fill="url(#{})" stroke="none")svg", reference(shade, e.scope)));
  }
  context.layer->add(std::move(all), box, context.group);
}

std::string Expander::define(std::string_view tag, const std::string& rest) {
  // Named after what it is, so that two props' own names never clash and equal ones are shared.
  std::string id = fmt::format("d{:x}", std::hash<std::string>{}(rest));
  // An id that is already there keeps its first markup. The text in `rest` has to close the
  // opening tag itself, after any attributes.
  definitions_.try_emplace(id, fmt::format(R"(<{0} id="{1}"{2}</{0}>)", tag, id, rest));
  return id;
}

void Expander::definition(Element& e) {
  const std::string name = e.attributes.take_required("id");
  Layer content;
  // The content starts from a fresh context with only the facts and depth handed on, so the tint,
  // groups and clip around the definition do not leak into it.
  children(
      e.node, e.scope.inner(),
      {.clip = kEverywhere, .facts = e.context.facts, .layer = &content, .depth = e.context.depth});
  const std::string id = define(e.node.name(), markup_of(e) + ">" + content.markup());
  if (std::string_view(e.node.name()) == "clipPath") clip_boxes_[id] = content.box();
  // The name goes into the enclosing scope and only after the content is done, so a definition
  // cannot refer to itself by it.
  e.scope.names.emplace_back("#" + name, id);
}

void Expander::defs(Element& e) {
  for (const pugi::xml_node node : e.node.children()) {
    // Handing on this scope, not an inner one, is what lets the names outlive the element that
    // groups them.
    if (node.type() == pugi::node_element) element(node, e.scope, e.context);
  }
}

void Expander::stop(Element& e) {
  // A stop covers no area of its own, hence the empty box and no group.
  e.context.layer->add("<stop" + markup_of(e) + "/>", {}, nullptr);
}

SvgDefinitions Expander::shared_definitions(const Source& file) {
  Scope scope{&file};
  Element root{file.root(), {}, scope, {.layer = &back_}};
  defs(root);
  SvgDefinitions named;
  for (const auto& [name, id] : scope.names) {
    std::string markup = definitions_.at(id);
    // Swaps the generated id for the scene's own name, without its "#". The first match is the id
    // attribute, as define() writes that ahead of the rest.
    named[name.substr(1)] = markup.replace(markup.find(id), id.size(), name.substr(1));
  }
  return named;
}

}  // namespace latchkey::kit
