/*
 * Makes each control by adding a clip to the parent, giving it a picture that the kit draws from
 * markup, and returning it for the caller to adjust or listen to. The buttons share
 * `make_pressable`, which sets touch area, input and cursor together. Positions are in the
 * parent's coordinates.
 */
#include "kit/controls.h"

#include <fmt/format.h>

namespace latchkey::kit {

TextStyle heading_style(double size) {
  return {.font = "Vollkorn Bold", .size = size, .colour = kBrass};
}

TextStyle body_style(double size, double wrap) {
  return {.font = "Cabin Medium", .size = size, .colour = kCream, .wrap = wrap};
}

Text& add_text(Clip& parent, std::string name, std::string text, Point at, const TextStyle& style) {
  Text& field = parent.add<Text>(std::move(name), style, std::move(text));
  field.move_to(at);
  return field;
}

Clip& add_picture(Clip& parent, PicturePtr picture, Point at) {
  Clip& clip = parent.add().move_to(at);
  clip.picture = std::move(picture);
  clip.input = Input::off;
  return clip;
}

Clip& make_pressable(Clip& clip, double width, double height) {
  clip.area = Rect::around({}, width, height);
  clip.input = Input::as_one;
  clip.hand_cursor = true;
  return clip;
}

Clip& add_round_button(Clip& parent, const Kit& kit, std::string name,
                       const std::vector<std::string>& glyphs, Point at) {
  std::vector<PicturePtr> faces;
  for (const std::string& glyph : glyphs) {
    faces.push_back(kit.picture(fmt::format(R"(<round-button glyph="{}"/>)", glyph)));
  }
  Clip& button = make_pressable(parent.add(std::move(name)).move_to(at));
  button.set_faces(std::move(faces));
  return button;
}

Clip& add_button(Clip& parent, const Kit& kit, std::string name, std::string caption, Point at,
                 Emphasis emphasis, double width) {
  const bool main = emphasis == Emphasis::main;
  Clip& button = make_pressable(parent.add(std::move(name)).move_to(at), width, 48);
  // `{:d}` writes the bool as 1 or 0, where a plain `{}` would write true or false.
  button.picture = kit.picture(fmt::format(R"(<button w="{}" main="{:d}"/>)", width, main));
  add_text(button, {}, std::move(caption), {}, {.size = 20, .colour = main ? kInk : kCream});
  return button;
}

Clip& add_scrim(Clip& parent, Point origin) {
  // Undoes the parent's offset: under a parent that shows at (400, 200) the scrim goes to (-400,
  // -200), so its picture lies on the stage's own coordinates.
  Clip& scrim = parent.add().move_to(origin * -1);
  scrim.picture = solid_picture(kStageArea, Colour::rgb(0x05080c, 0.72));
  return scrim;
}

Clip& add_panel(Clip& parent, const Kit& kit, const Rect& area, std::string title) {
  // The panel's origin is the middle of `area`, so its children are placed from there: in a panel
  // 330 high the title goes to y = -164.
  Clip& panel = parent.add().move_to(area.centre());
  panel.area = Rect::around({}, area.width, area.height);
  // Made before the picture, because its measured width sets the plate's: 120 gives 184. `title`
  // is copied, not moved, as the next line still reads it.
  const Text& heading = add_text(panel, {}, title, {0, -area.height / 2 + 1}, heading_style(24));
  const double plate = title.empty() ? 0 : heading.own_bounds().width + 64;
  panel.picture = kit.picture(
      fmt::format(R"(<panel w="{}" h="{}" plate="{}"/>)", area.width, area.height, plate));
  return panel;
}

Clip& add_close_button(Clip& parent, const Kit& kit, const Rect& area, std::string name) {
  Clip& button = make_pressable(parent.add(std::move(name)));
  // Later shapes cover earlier ones, so the backing disc must come before the glyph.
  button.picture = kit.picture(R"(<circle r="21" fill="night"/><round-button glyph="close"/>)");
  return button.move_to({area.right() - 10, area.y + 10});
}

}  // namespace latchkey::kit
