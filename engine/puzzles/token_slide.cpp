#include "engine/puzzles/families.h"
#include "engine/puzzles/slide.h"

namespace latchkey::engine {
namespace {

/// Tokens on a network of paths, each to be brought to a node of its own value. A node takes
/// presses only while it is lit.
class TokenSlide : public Slide {
 public:
  using Slide::Slide;

 private:
  void light(Clip& node, bool lit) override {
    node.input = lit ? Input::as_one : Input::off;
    node.glow = lit ? std::optional(Glow{.blur = 5, .strength = 3}) : std::nullopt;
  }

  void set_out() override { clear_lights(); }
};

}  // namespace

void add_token_slide(const Setting& setting) { setting.game.add_to_frame<TokenSlide>(setting); }

}  // namespace latchkey::engine
