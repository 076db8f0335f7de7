#include "runtime/text.h"

#include <pango/pangocairo.h>

#include <mutex>
#include <utility>

#include "runtime/cairo_handles.h"
#include "runtime/hash.h"

namespace latchkey {
namespace {

using Path = std::unique_ptr<cairo_path_t, FreeWith<cairo_path_destroy>>;

/// Text is laid out this many times too large, so that Pango's rounding to pixels never shows.
constexpr double kOversize = 8;

/// Laid-out text as outlines, which are as sharp at one scale as at another.
class TextPicture : public Picture {
 public:
  TextPicture(Path outlines, Colour colour, Rect bounds, std::size_t key)
      : Picture(bounds, key), outlines_(std::move(outlines)), colour_(colour) {}

  void paint(cairo_t* context, const Rect&) const override {
    cairo_scale(context, 1 / kOversize, 1 / kOversize);
    cairo_append_path(context, outlines_.get());
    set_colour(context, colour_);
    cairo_fill(context);
  }

 private:
  Path outlines_;
  Colour colour_;
};

void apply(const TextStyle& style, PangoLayout* layout) {
  const std::unique_ptr<PangoFontDescription, FreeWith<pango_font_description_free>> font(
      pango_font_description_from_string(style.font.c_str()));
  pango_font_description_set_absolute_size(font.get(), style.size * kOversize * PANGO_SCALE);
  pango_layout_set_font_description(layout, font.get());
  // Vollkorn's own figures are old-style, in which "10" reads as "Io".
  const std::unique_ptr<PangoAttrList, FreeWith<pango_attr_list_unref>> attributes(
      pango_attr_list_new());
  pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("lnum"));
  pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(
                                               int(style.spacing * kOversize * PANGO_SCALE)));
  pango_layout_set_attributes(layout, attributes.get());
  constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER,
                                            PANGO_ALIGN_RIGHT};
  pango_layout_set_alignment(layout, kAlignments[static_cast<int>(style.align)]);
  if (style.wrap > 0) pango_layout_set_width(layout, int(style.wrap * kOversize * PANGO_SCALE));
}

/// Where the origin is, up and down the text.
enum class Hang { top, middle, base_line };

// Text is set on whichever thread needs it, but with one font map, so that the fonts and their
// glyphs are loaded once, not once for each thread. A font map is not for threads to share, so it
// takes turns.
std::mutex taking_turns;
PangoFontMap* fonts = nullptr;  ///< Made when text is first set, and again once forgotten.

/// Outlines at the oversize, and the box that they are in at their true size.
std::pair<Path, Rect> set_type(const std::string& text, const TextStyle& style, Hang hang) {
  const std::lock_guard turn(taking_turns);
  if (!fonts) fonts = pango_cairo_font_map_new();

  // Without bounds, or cairo would leave out the glyphs that lie far off it.
  const Surface scratch(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Context context(cairo_create(scratch.get()));
  const std::unique_ptr<PangoContext, FreeWith<g_object_unref>> setting(
      pango_font_map_create_context(fonts));
  pango_cairo_update_context(context.get(), setting.get());
  const std::unique_ptr<PangoLayout, FreeWith<g_object_unref>> layout(
      pango_layout_new(setting.get()));
  apply(style, layout.get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);

  PangoRectangle ink, lines;
  pango_layout_get_pixel_extents(layout.get(), &ink, &lines);
  const double side = static_cast<int>(style.align) / 2.0;
  const double drops[] = {0, lines.height / 2.0,
                          double(pango_layout_get_baseline(layout.get())) / PANGO_SCALE};
  const Point corner{-lines.x - lines.width * side, -drops[static_cast<int>(hang)]};
  cairo_move_to(context.get(), corner.x, corner.y);
  pango_cairo_layout_path(context.get(), layout.get());

  const auto in_units = [&](const PangoRectangle& r) {
    return Matrix::scaling(1 / kOversize, 1 / kOversize)(
        Rect{corner.x + r.x, corner.y + r.y, double(r.width), double(r.height)});
  };
  return {Path(cairo_copy_path(context.get())), in_units(lines).united(in_units(ink))};
}

PicturePtr lay_out(const std::string& text, const TextStyle& style) {
  auto [outlines, bounds] = set_type(text, style, style.wrap > 0 ? Hang::top : Hang::middle);
  return std::make_shared<TextPicture>(
      std::move(outlines), style.colour, bounds,
      hash_of(text, style.font, style.size, style.spacing, hash_of(style.colour), hash_of(bounds)));
}

}  // namespace

void forget_fonts() {
  const std::lock_guard turn(taking_turns);
  if (fonts) g_object_unref(std::exchange(fonts, nullptr));
}

std::vector<PathStep> outlines_of(const std::string& text, const TextStyle& style) {
  const Path path = set_type(text, style, Hang::base_line).first;
  std::vector<PathStep> steps;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const auto& header = path->data[i].header;
    PathStep& step = steps.emplace_back("MLCZ"[header.type]);
    for (int k = 1; k < header.length; ++k) {
      const auto& point = path->data[i + k].point;
      step.points.push_back(Point{point.x, point.y} * (1 / kOversize));
    }
  }
  // Cairo leaves the pen lifted after the last letter.
  while (!steps.empty() && steps.back().command == 'M') steps.pop_back();
  return steps;
}

Text::Text(Stage& stage, std::string name, TextStyle style, std::string text)
    : Clip(stage, std::move(name)), style_(std::move(style)) {
  input = Input::off;
  set_text(std::move(text));
}

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  picture = text_.empty() ? nullptr : lay_out(text_, style_);
}

}  // namespace latchkey
