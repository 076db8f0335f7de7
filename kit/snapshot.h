#pragma once

#include <filesystem>

#include "runtime/screen.h"

namespace latchkey::kit {

/// A picture as the bytes of a file of that type: "png" or "jpeg".
std::string encode_image(cairo_surface_t* surface, const std::string& type);
/// Throws if the file cannot be written.
void write_file(const std::filesystem::path& file, const std::string& bytes);

/// Draws pictures to files, outside the game: for the tools.
class Snapshot {
 public:
  /// `width` is in pixels; the height follows from the part of the stage that is `shown`.
  Snapshot(int width, const Rect& shown = kStageArea);

  /// Where to put what is to be drawn. `encode` empties it.
  Clip& root() { return root_; }
  std::string encode(const std::string& type);
  void write_png(const std::filesystem::path& file) { write_file(file, encode("png")); }

 private:
  Stage stage_;
  Clip& root_;
  Screen screen_;
};

}  // namespace latchkey::kit
