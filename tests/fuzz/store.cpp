// Reads the input as a store on the disk: as the player's progress, played on and read back, and
// as a game of level 21.

#include <nlohmann/json.hpp>

#include "level21/level.h"
#include "level21/restore.h"
#include "platform/file_store.h"
#include "shell/progress.h"
#include "tests/fuzz/input_file.h"

namespace latchkey {
namespace {

// Keeps the data in memory alone. A flush reports success without writing, so whatever Progress
// saves can be read back from data() at once.
class MemoryStore : public Store {
 public:
  explicit MemoryStore(nlohmann::json data) : data_(std::move(data)) {}
  nlohmann::json& data() override { return data_; }
  bool flush() override { return true; }

 private:
  nlohmann::json data_;
};

// Aborting is what the fuzzer counts as a failure, and unlike assert it stays in builds that
// define NDEBUG.
void check(bool good) {
  if (!good) std::abort();
}

void expect_same(const shell::Progress& one, const shell::Progress& other) {
  check(one.coins() == other.coins() && one.spin_available() == other.spin_available());
  for (int level = 1; level <= kLevelCount; ++level) {
    check(one.is_open(level) == other.is_open(level));
    check(one.has_walkthrough(level) == other.has_walkthrough(level));
    for (int card = 1; card <= 8; ++card) {
      check(one.has_hint(level, card) == other.has_hint(level, card));
    }
  }
}

}  // namespace
}  // namespace latchkey

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace latchkey;
  // Read once, on the first input, and shared by all later ones, as only its rules are used.
  static const level21::Level tea_room(LATCHKEY_SOURCE "/art", LATCHKEY_SOURCE "/levels/level21");
  const std::filesystem::path file = fuzz::own_folder() / "room1.json";
  fuzz::write(file, {reinterpret_cast<const char*>(bytes), size});
  platform::FileStore on_disk(file, [](const std::string&) {});
  // Clears away a damaged copy if reading the input left one, so that none is carried over to the
  // next input. It is no error if there is none.
  std::filesystem::remove(fuzz::own_folder() / "room1.json.damaged-1");

  MemoryStore store(on_disk.data());
  // Restores the game from the same data that Progress reads next, so one input tries both.
  level21::restore(store.data(), tea_room.rules());
  shell::Progress progress(store, 7);
  progress.reward_video();
  progress.buy_level(3);
  progress.buy_hint(4, 2);
  progress.buy_walkthrough(5);
  progress.reward_spin();
  // The second Progress knows only what the first put into the store. A purchase or reward kept
  // just in the first one's members would show up here as a difference.
  expect_same(progress, shell::Progress(store, 7));
  return 0;
}
