#include "engine/puzzles/families.h"
#include "engine/puzzles/slide.h"
#include "runtime/pixel_overlap.h"

namespace latchkey::engine {
namespace {

/// Blocks on a grid of cells, of which a few must each be brought to a cell of its own. The cells
/// stay lit until a move has ended.
class GridSlide : public Slide {
 public:
  using Slide::Slide;

 private:
  void light(Clip& cell, bool lit) override {
    cell.glow = lit ? std::optional(Glow{.blur = 10, .inner = true}) : std::nullopt;
  }

  /// Each block starts on the cell whose middle its picture covers.
  void wire() override {
    for (const auto& entry : board_.nodes) {
      Clip& cell = numbered("m", entry.first);
      Clip& middle = cell.add("hitmc");
      middle.area = Rect::around({}, cell.area->width / 4, cell.area->height / 4);
      for (int block = 1; block <= int(board_.pieces.size()); ++block) {
        if (pixels_overlap(middle, numbered("b", block)))
          board_.pieces[block - 1].node = entry.first;
      }
    }
    Slide::wire();
  }
};

}  // namespace

void add_grid_slide(const Setting& setting) { setting.game.add_to_frame<GridSlide>(setting); }

}  // namespace latchkey::engine
