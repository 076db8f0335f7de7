#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "runtime/module.h"
#include "runtime/screen.h"

namespace latchkey::tools {

/// Screenshots in a folder, each under a name, and contact sheets of them.
class Album {
 public:
  explicit Album(std::filesystem::path folder);

  /// Keeps the stage's picture as NAME.jpg, and on the contact sheets of that `series`. Only the
  /// first picture of a name is kept.
  void keep(const Stage& stage, const std::string& name, const std::string& series);
  void keep_hint_cards(const Module& module);
  bool has(const std::string& name) const { return std::filesystem::exists(file(name)); }
  std::filesystem::path file(const std::string& name) const { return folder_ / (name + ".jpg"); }
  /// Writes sheet-SERIES-1.jpg and so on, with twelve pictures to a sheet.
  void write_sheets() const;

 private:
  std::filesystem::path folder_;
  Screen screen_{1200, 720};
  std::map<std::string, std::vector<Surface>> series_;
};

}  // namespace latchkey::tools
