/*
 * Sets up a game on a private copy of the sampler level and drives it along the level's own
 * solution. Each begin clears the stage and builds both the game and its player anew, and the
 * other helpers act on that pair.
 */
#include "tests/engine/sampler.h"

#include <unistd.h>

#include <fstream>

namespace latchkey::engine {

namespace fs = std::filesystem;

// The process id keeps test programs that run at once apart. Within one process the path is the
// same each time, so two of these must not be alive together.
SamplerFolder::SamplerFolder(const std::vector<Edit>& edits)
    : path(fs::temp_directory_path() / ("latchkey-sampler-" + std::to_string(getpid()))) {
  fs::remove_all(path);
  fs::copy(LATCHKEY_SAMPLER, path, fs::copy_options::recursive);
  for (const auto& [file, from, to] : edits) {
    std::string text = (std::ostringstream() << std::ifstream(path / file).rdbuf()).str();
    fs::remove(path / file);
    // Only the first match is replaced. Text that does not occur in the file makes replace throw
    // std::out_of_range, so a stale edit cannot pass unnoticed.
    if (!from.empty()) std::ofstream(path / file) << text.replace(text.find(from), from.size(), to);
  }
}

// The copy is deleted when this statement ends, so the level has to be read in full by then.
void Sampler::begin(const std::vector<Edit>& edits) { begin(SamplerFolder(edits).path, 9); }

void Sampler::begin(const std::filesystem::path& folder, int number) {
  stage.root().remove_children();
  game = static_cast<GameClip*>(
      stage.root().add<TopClip>(device, kShare / "art", folder, number, "").child("gameMc"));
  player.emplace(stage, *game);
  player->begin();
}

void Sampler::play_up_to(const std::string& view) {
  for (const Step& step : game->level().solution()) {
    if (step.view == view) break;
    player->perform(step);
  }
  player->go_to(view);
}

void Sampler::play(const Names& views) {
  const std::vector<Step>& steps = game->level().solution();
  // Does just the first step on each view named, which must occur in the solution.
  for (const std::string& view : views)
    player->perform(*std::ranges::find(steps, view, &Step::view));
}

void Sampler::press(const std::string& control, int times) {
  for (; times > 0; --times) player->tap(player->control(control));
}

Names Sampler::inventory() {
  player->wait(600);
  // Keyed by x, the map puts the items in order from left to right. They must stand at 75, 175,
  // 275 and so on, without a gap.
  std::map<double, std::string> by_place;
  for (const auto& item : player->find("invMc/mc").children()) {
    if (!item->name.empty() && item->visible) by_place[item->x] = item->name;
  }
  Names items;
  for (const auto& [x, name] : by_place) {
    EXPECT_EQ(x, 75 + 100 * double(items.size())) << name;
    items.push_back(name);
  }
  return items;
}

}  // namespace latchkey::engine
