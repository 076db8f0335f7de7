// Makes what the game shows of a level without loading it: its cover and its walkthrough page.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/level_library.h"
#include "kit/guide.h"
#include "kit/snapshot.h"
#include "platform/folders.h"
#include "platform/windowless_device.h"

// Loads the one named module on a windowless device, then writes its cover and its page, in that
// order.
int main(int argc, char** argv) try {
  using namespace latchkey;
  CLI::App options("Writes a level's cover and its walkthrough page.");
  std::string name;
  std::filesystem::path cover, page;
  options.add_option("module", name, "Such as level-7")->required();
  options.add_option("cover", cover, "A PNG file")->required();
  options.add_option("page", page, "An HTML file")->required();
  // On a bad command line, or a request for help, this macro returns from main with CLI11's exit
  // code.
  CLI11_PARSE(options, argc, argv);

  platform::WindowlessDevice device;
  app::LevelLibrary library(platform::share_folder(), device);
  Stage stage;
  const std::unique_ptr<Module> module = library.load(name, stage);
  // A module without a guide makes this cast throw std::bad_cast, which the handler below turns
  // into a message and exit code 1.
  const kit::Guide& guide = dynamic_cast<const kit::GuidedModule&>(*module).guide();
  guide.write_cover(cover);
  kit::write_file(page, guide.walkthrough_page(library.cover(name).title));
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
