/*
 * Turns the pictures in the album into a quiz. For each puzzle that has a hint, it gathers a
 * picture of the puzzle and those of its clues, pools them without repeats, shuffles the pool and
 * copies it out under numbers. The key then maps the numbers back to views and answers, so the
 * album must already hold its pictures.
 */
#include "tools/sheet/blind_test.h"

#include <fmt/format.h>

#include <random>

#include "kit/look.h"
#include "kit/snapshot.h"

namespace latchkey::tools {
namespace {

using namespace engine;

/// The album's pictures of a puzzle, and then of each thing that guards it.
Names pictures_for(const Puzzle& puzzle, const Rules& rules, const Album& album) {
  Names views;
  for (const std::string& flag : puzzle.guards) views.push_back(rules.setter_of(flag));
  if (const ItemView* clue = rules.opened_by(puzzle.consumes)) views.push_back(clue->view);

  // The puzzle's own picture has to stay first: the key takes element 0 as the question and the
  // rest as clues.
  const std::string ready = puzzle.view + "-ready";
  Names pictures{album.has(ready) ? ready : puzzle.view};
  for (const std::string& view : views) {
    const bool shown_from_the_start =
        std::ranges::count(puzzle.guards, rules.views.at(view).clue_flag);
    // The opened picture is preferred where there is one, unless the view's clue flag is itself a
    // guard and the view is no item's; then the plain picture serves.
    const bool opens =
        album.has(view + "-open") && !(shown_from_the_start && !rules.item_view(view));
    const std::string name = opens ? view + "-open" : view;
    if (!std::ranges::count(pictures, name)) pictures.push_back(name);
  }
  return pictures;
}

}  // namespace

void write_blind_test(const Rules& rules, const Album& album, const std::filesystem::path& folder) {
  std::map<const Puzzle*, Names> questions;
  Names all;
  for (const Puzzle& puzzle : rules.puzzles) {
    if (puzzle.hint.empty()) continue;
    for (const std::string& name : questions[&puzzle] = pictures_for(puzzle, rules, album)) {
      if (!std::ranges::count(all, name)) all.push_back(name);
    }
  }
  // Seeding with the count makes the order repeat from run to run while the pool stays the same.
  std::ranges::shuffle(all, std::mt19937(all.size()));
  const auto neutral = [&](const std::string& name) {
    return fmt::format("{:02}", std::ranges::find(all, name) - all.begin() + 1);
  };

  // copy_file throws if its target exists, so an earlier run's pictures have to go first.
  std::filesystem::remove_all(folder / "blind");
  std::filesystem::create_directories(folder / "blind");
  for (const std::string& name : all) {
    std::filesystem::copy_file(album.file(name), folder / "blind" / (neutral(name) + ".jpg"));
  }
  std::string key;
  for (const auto& [puzzle, pictures] : questions) {
    Names clues;
    std::transform(pictures.begin() + 1, pictures.end(), std::back_inserter(clues), neutral);
    kit::Facts facts;
    puzzle->answer.add_to(facts);
    key += fmt::format("{} ({}), clues [{}]: {}\n", neutral(pictures[0]), puzzle->view,
                       kit::as_fact(clues),
                       facts["answers"].empty() ? puzzle->hint : facts["answers"]);
  }
  kit::write_file(folder / "blind-key.txt", key);
}

}  // namespace latchkey::tools
