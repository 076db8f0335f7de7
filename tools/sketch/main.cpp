// Draws a scene file that belongs to no level, to try props out.

#include <CLI/CLI.hpp>
#include <iostream>

#include "kit/controls.h"
#include "kit/look.h"
#include "kit/scene/source.h"
#include "kit/snapshot.h"

namespace {

using namespace latchkey;

// Supplies the state that a scene is drawn from. Each puzzle starts from the blank facts and the
// file's keys overwrite them, so a row needs to name only what differs.
kit::Staging made_up_staging(const kit::Table& facts, const kit::Kit& kit) {
  kit::Staging staging{.globals = {{"near", "1"}, {"view", ""}, {"collected", ""}}};
  const kit::Table puzzles = facts.table("puzzles"), items = facts.table("items");
  for (const std::string& name : puzzles.keys()) {
    const kit::Table row = puzzles.table(name);
    staging.puzzles[name] = kit::blank_facts();
    for (const std::string& key : row.keys()) staging.puzzles[name][key] = row.scalar(key);
  }
  for (const std::string& name : items.keys()) {
    staging.items[name] = kit::read_item_look(items.table(name), kit);
  }
  return staging;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App options("Draws a scene file, 800 by 480 units, to a PNG.");
  // /dev/null reads as an empty file, so without --facts the tables come from an empty document.
  std::filesystem::path scene, picture, facts_file = "/dev/null";
  int width = 1400;
  options.add_option("scene", scene)->required();
  options.add_option("picture", picture)->required();
  // A width outside this range is turned down while the options are parsed, before any file is
  // read.
  options.add_option("--width", width, "In pixels")->check(CLI::Range(80, 4000));
  options.add_option("--facts", facts_file, "TOML: [palette], [puzzles.NAME] and [items]");
  CLI11_PARSE(options, argc, argv);

  const kit::Table facts = kit::Table::read(facts_file);
  const auto share = std::filesystem::canonical("/proc/self/exe").parent_path() / "share/latchkey";
  // Props are looked up in a folder beside the scene: for try/scene, that is try/props.
  const kit::Kit kit(share / "art", scene.parent_path() / "props", facts.table("palette"));
  // The kit has to exist before the staging, since the looks of items are read with it.
  const kit::Figure figure = kit.figure(kit::Source(scene), made_up_staging(facts, kit));
  kit::Snapshot snapshot(width);
  // The back goes in before the front, so that the front lies over it.
  kit::add_picture(snapshot.root(), figure.back);
  kit::add_picture(snapshot.root(), figure.front);
  snapshot.write_png(picture);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
