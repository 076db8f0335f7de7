#pragma once

#include <string>

#include "runtime/clip.h"

namespace latchkey {

struct TextStyle {
  enum class Align { left, centre, right };

  std::string font = "Cabin Bold";  ///< A family and style as Pango names them.
  double size = 20;
  Colour colour = Colour::rgb(0xf4e6c4);
  Align align = Align::centre;
  double wrap = 0;     ///< The width at which lines break; 0 for a single line.
  double spacing = 0;  ///< Added between the letters.
};

/// One command of SVG's path data: M, L, C or Z.
struct PathStep {
  char command;
  std::vector<Point> points;

  bool operator==(const PathStep&) const = default;
};

/// The outlines of one line of text, whose origin is on its base line at the side it is aligned to.
std::vector<PathStep> outlines_of(const std::string& text, const TextStyle& style);

/// Lets go of the fonts, at every size, that text has been set in. Text set later looks them up
/// again; what was set before stays as it is.
void forget_fonts();

/// A text field. Its origin is at the side that it is aligned to: halfway up a single line, and at
/// the top of a text that wraps. It lets presses through.
class Text : public Clip {
 public:
  Text(Stage& stage, std::string name, TextStyle style, std::string text = {});

  void set_text(std::string text);
  const std::string& text() const { return text_; }

 private:
  TextStyle style_;
  std::string text_;
};

}  // namespace latchkey
