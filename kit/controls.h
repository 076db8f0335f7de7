#pragma once

#include <string>

#include "kit/kit.h"
#include "runtime/text.h"

/// The buttons, panels and lettering that the shell and all levels share. Each function makes a
/// lasting child of `parent` and returns it.
namespace latchkey::kit {

inline constexpr Colour kCream = Colour::rgb(0xf4e6c4), kBrass = Colour::rgb(0xe8bf6a),
                        kInk = Colour::rgb(0x2a1a0c);

TextStyle heading_style(double size = 30);
TextStyle body_style(double size = 18, double wrap = 0);

Text& add_text(Clip& parent, std::string name, std::string text, Point at, const TextStyle& style);

/// A picture that lets presses through.
Clip& add_picture(Clip& parent, PicturePtr picture, Point at = {});

/// Makes a clip one thing to press, with a hand cursor and a touch area about its origin.
Clip& make_pressable(Clip& clip, double width = kTouchSize, double height = kTouchSize);

/// A brass-ringed disc with a glyph of art/controls/glyph.svg. Several glyphs are its frames.
Clip& add_round_button(Clip& parent, const Kit& kit, std::string name,
                       const std::vector<std::string>& glyphs, Point at);

enum class Emphasis { main, plain };

Clip& add_button(Clip& parent, const Kit& kit, std::string name, std::string caption, Point at,
                 Emphasis emphasis = Emphasis::main, double width = 170);

/// Dims the whole stage and swallows its presses. `origin` is where the parent's origin is on the
/// stage while it shows.
Clip& add_scrim(Clip& parent, Point origin = {});

/// A framed dark panel, with its title on a plate across its top edge. It swallows presses.
Clip& add_panel(Clip& parent, const Kit& kit, const Rect& area, std::string title = {});

/// A round button on the top right corner of the panel with that area.
Clip& add_close_button(Clip& parent, const Kit& kit, const Rect& area, std::string name);

}  // namespace latchkey::kit
