/*
 * Saves stage pictures as JPEG files and gathers labelled thumbnails of them into contact sheets.
 * Each call of keep writes a full-size file at once and holds a small copy in memory under its
 * series; write_sheets then lays those copies out, so it belongs after the last keep.
 */
#include "tools/sheet/album.h"

#include <fmt/format.h>

#include "kit/snapshot.h"

namespace latchkey::tools {
namespace {

constexpr int kWidth = 500, kHeight = 300, kGap = 4, kColumns = 3, kToASheet = 12;

void label(cairo_t* context, const std::string& name) {
  cairo_set_source_rgb(context, 0, 0, 0);
  cairo_rectangle(context, kWidth - 190, 0, 190, 24);
  cairo_fill(context);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_select_font_face(context, "Cabin", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(context, 17);
  cairo_move_to(context, kWidth - 184, 18);
  cairo_show_text(context, name.c_str());
}

}  // namespace

// Old JPEG files are deleted, so the folder never mixes pictures of an earlier run with new ones;
// other files stay.
Album::Album(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    if (entry.path().extension() == ".jpg") std::filesystem::remove(entry);
  }
}

void Album::keep(const Stage& stage, const std::string& name, const std::string& series) {
  // The first picture of a name wins, and later ones are not even drawn.
  if (has(name)) return;
  screen_.draw(stage, Screen::Finish::exact);
  kit::write_file(file(name), kit::encode_image(screen_.surface(), "jpeg"));

  Surface small = make_surface(kWidth, kHeight, CAIRO_FORMAT_RGB24);
  const Context context(cairo_create(small.get()));
  // The scale follows the width alone: a screen 1000 wide is halved, and anything that then falls
  // below 300 pixels is cut off.
  const double scale = double(kWidth) / cairo_image_surface_get_width(screen_.surface());
  cairo_scale(context.get(), scale, scale);
  cairo_set_source_surface(context.get(), screen_.surface(), 0, 0);
  cairo_paint(context.get());
  // Back to thumbnail pixels, or the label would be shrunk and moved along with the picture.
  cairo_identity_matrix(context.get());
  label(context.get(), name);
  series_[series].push_back(std::move(small));
}

void Album::keep_hint_cards(const Module& module) {
  for (const HintCard& card : module.hint_cards()) {
    // A fresh stage for each card keeps the previous one out of the picture.
    Stage stage;
    stage.root().picture = solid_picture(kStageArea, Colour::rgb(0x15292d));
    Clip& holder = stage.root().add().move_to(kStageArea.centre());
    holder.scale_x = holder.scale_y = 1.28;
    card.draw(holder);
    keep(stage, card.label + "-card", "cards");
  }
}

void Album::write_sheets() const {
  for (const auto& [series, pictures] : series_) {
    for (int first = 0; first < int(pictures.size()); first += kToASheet) {
      const int count = std::min(kToASheet, int(pictures.size()) - first);
      // Rounds up: 14 pictures give a full sheet of four rows and a second sheet with one row for
      // the last two.
      const int rows = (count + kColumns - 1) / kColumns;
      const Surface sheet =
          make_surface(kColumns * (kWidth + kGap), rows * (kHeight + kGap), CAIRO_FORMAT_RGB24);
      const Context context(cairo_create(sheet.get()));
      for (int i = 0; i < count; ++i) {
        // Picture 4 goes to column 1, row 1, which is at 504, 304.
        cairo_set_source_surface(context.get(), pictures[first + i].get(),
                                 i % kColumns * (kWidth + kGap), i / kColumns * (kHeight + kGap));
        cairo_paint(context.get());
      }
      kit::write_file(file(fmt::format("sheet-{}-{}", series, first / kToASheet + 1)),
                      kit::encode_image(sheet.get(), "jpeg"));
    }
  }
}

}  // namespace latchkey::tools
