/*
 * Supplies levels with nothing in them but a labelled clip and named hint cards, so that tests can
 * tell which view or card is showing. Library and module share one flag, which tells whether the
 * module has been destroyed by the time of an unload notice.
 */
#include "tests/support/fake_library.h"

#include <stdexcept>

namespace latchkey::testing {
namespace {

// Sets the library's flag as it is destroyed, so the library must outlive it.
class FakeModule : public Module {
 public:
  FakeModule(Stage& stage, bool& freed) : Module(stage), freed_(freed) {
    Clip& game = add("gameMc");
    // Covering the whole stage gives presses something to reach wherever nothing lies on top.
    game.area = kStageArea;
    int frame = 0;
    for (const char* label : {"start", "p1", "p2", "p3", "end"}) game.label_frame(++frame, label);
  }

  std::vector<HintCard> hint_cards() const override {
    std::vector<HintCard> cards;
    for (const std::string label : {"p1", "p3", "start"}) {
      // The label is captured by value because the card is drawn long after this loop has ended.
      cards.push_back({label, [label](Clip& card) { card.add("card-" + label); }});
    }
    return cards;
  }
  ~FakeModule() override { freed_ = true; }

 private:
  bool& freed_;
};

}  // namespace

Cover FakeLibrary::cover(const std::string& name) {
  covers_asked.push_back(name);
  return {.title = "Title of " + name};
}

std::unique_ptr<Module> FakeLibrary::load(const std::string& name, Stage& stage) {
  // Throws before anything is noted, so `loaded` lists only modules that were really made.
  if (broken) throw std::runtime_error(name + " is broken");
  loaded.push_back(name);
  module_freed_ = false;
  return std::make_unique<FakeModule>(stage, module_freed_);
}

}  // namespace latchkey::testing
