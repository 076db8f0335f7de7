// Runs errands in the shell at random, on the progress in a data folder: it earns coins, buys
// levels, hints and walkthroughs, and plays level 21. Before and after each errand it says so on
// standard output, in a line of JSON, so that whoever kills it knows what the stores may hold.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "app/options.h"
#include "platform/folders.h"
#include "shell/progress.h"
#include "tools/player21/player21.h"
#include "tools/session/session.h"

namespace latchkey::tools {
namespace {

using nlohmann::json;

/// Ends an errand as soon as it has bought what it came for.
struct Bought {
  // The index in the level's list of cards under "hintarr".
  int card;
};

// Each errand first checks that it can be done, and returns without a word if not. Otherwise it
// says "begin" just before the step that changes the stores, and "done" once the stored balance or
// the play bears it out. After a "begin" with no "done", the stores may hold either state.
class Errands {
 public:
  // The session is declared before the pointer that is taken from it, and so is made first. Keep
  // the members in that order.
  Errands(const std::filesystem::path& data, int day, unsigned seed)
      : session_(app::default_settings(platform::share_folder()), data, day),
        pointer_(session_.pointer()),
        day_(day),
        random_(seed) {
    session_.stage().advance(4000);
  }

  // Picks by weight, out of 10 in all: a video 3 times, a level or a hint twice each, the others
  // once. The weights follow the order of kErrands, so both lists change together. An errand that
  // turns out to be impossible still counts as run.
  void run_one() {
    constexpr std::array kErrands = {&Errands::watch_video,     &Errands::spin,
                                     &Errands::buy_level,       &Errands::buy_hint,
                                     &Errands::buy_walkthrough, &Errands::play_tea_room};
    std::discrete_distribution<std::size_t> pick({3, 1, 2, 2, 1, 1});
    session_.go_to_level_select();
    (this->*kErrands[pick(random_)])();
  }

 private:
  // std::endl flushes each line, so it has left the process before the next step, even if the
  // process is killed there.
  static void say(const json& line) { std::cout << line.dump() << std::endl; }
  // A reference to the store's live data, so each call sees what the shell has written since.
  json& stored() { return session_.device().store("room1").data(); }
  // A store with no balance yet counts as 10 coins.
  shell::Coins coins() { return stored().value("coinPoint", shell::Coins(10)); }
  void wait(double milliseconds) { session_.stage().advance(milliseconds); }
  void tap(std::string_view path, double then_wait = 100) {
    pointer_.tap(path);
    wait(then_wait);
  }
  /// What it has earned or bought has been written by now, or it throws.
  void expect_coins(shell::Coins balance, const char* what) {
    // The balance must match exactly, so a price charged twice fails as well as one not charged.
    if (coins() != balance) throw std::runtime_error(fmt::format("{} paid or cost nothing", what));
  }

  void watch_video() {
    const shell::Coins before = coins();
    tap("earn_bt");
    say({{"begin", "video"}});
    // The long wait lets the reward arrive before the balance is read.
    tap("reward_btn", 5200);
    expect_coins(before + shell::kReward, "a video");
    say({{"done", "video"}});
  }

  void spin() {
    // One spin a day. A store without "giftDay" counts as spun on day 1, so with --day 1 a new
    // folder gets no spin; the default day is 2.
    if (stored().value("giftDay", 1) == day_) return;
    const shell::Coins before = coins();
    tap("earn_bt");
    tap("mc1");
    say({{"begin", "spin"}, {"day", day_}});
    tap("spinbt", 3000);
    expect_coins(before + shell::kReward, "the spin");
    say({{"done", "spin"}, {"day", day_}});
  }

  /// A level of the engine that is open, at random.
  int open_level() {
    std::vector<int> open;
    for (const int level : engine_levels()) {
      // Levels 1 and 2 count as open, and later ones as locked, where the store has no entry.
      // buy_level() uses the same default.
      if (stored().value(fmt::format("levelopen_{}", level), level <= 2)) open.push_back(level);
    }
    // The distribution includes both of its ends, hence the minus one. The list must have at least
    // one level.
    return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(random_)];
  }

  void buy_level() {
    std::vector<int> locked;
    for (const int level : engine_levels()) {
      if (!stored().value(fmt::format("levelopen_{}", level), level <= 2)) locked.push_back(level);
    }
    const shell::Coins before = coins();
    if (locked.empty() || before < shell::level_price(3)) return;
    const int level =
        locked[std::uniform_int_distribution<std::size_t>(0, locked.size() - 1)(random_)];
    session_.turn_to(level);
    say({{"begin", "level"}, {"level", level}});
    // Loading a locked level is what pays for it, so "begin" is said after turning to it and
    // before this.
    session_.load(level);
    expect_coins(before - shell::level_price(level), "a level");
    say({{"done", "level"}, {"level", level}});
  }

  // Tours a level and tries the hint button in each view it enters. The first offer is accepted,
  // and Bought is thrown from inside the callback to leave the tour at once. If no view offers a
  // hint, the tour runs to its end and nothing is said.
  void buy_hint() {
    if (coins() < shell::kHintPrice) return;
    const int level = open_level();
    const shell::Coins before = coins();
    Player player(session_.stage(), static_cast<engine::GameClip&>(session_.enter(level)));
    player.notices = [&](Player::Moment moment) {
      if (moment != Player::Moment::entered || !pointer_.sees("hint_mc")) return;
      tap("hint_mc", 1000);
      if (pointer_.sees("hintboxpanel")) return tap("hintboxpanel/close_bt", 1000);
      if (!pointer_.sees("hintbox")) return;
      // Copies of the cards as they were before the purchase, to compare with afterwards. A level
      // beyond the end of the table has no cards yet.
      const json table = stored().value("hintarr", json::array());
      const json cards = level < int(table.size()) ? table[level] : json::array();
      say({{"begin", "hint"}, {"level", level}});
      tap("hintbox/opt/btnok");
      expect_coins(before - shell::kHintPrice, "a hint");
      const json now = stored()["hintarr"][level];
      // Looks for a card that is 1 now and was not before, from index 1 on. If [0, 1, 0] has
      // become [0, 1, 1], card 2 was bought; a card past the end of the old list counts as not
      // bought before.
      for (int card = 1; card < int(now.size()); ++card) {
        if (now[card] == 1 && (card >= int(cards.size()) || cards[card] != 1)) throw Bought{card};
      }
      throw std::runtime_error("the hint was not recorded");
    };
    try {
      player.begin();
      player.tour();
    } catch (const Bought& bought) {
      say({{"done", "hint"}, {"level", level}, {"card", bought.card}});
    }
  }

  void buy_walkthrough() {
    const int level = open_level();
    const shell::Coins before = coins();
    if (before < shell::kWalkthroughPrice) return;
    // A walkthrough that is already owned would cost nothing, and the check of the balance would
    // throw.
    if (stored().value(fmt::format("Walkthrough_{}", level), false)) return;
    session_.enter(level);
    tap("Menu_bt");
    if (!pointer_.sees("Symbol22_195")) return;
    tap("Symbol22_195");
    say({{"begin", "walkthrough"}, {"level", level}});
    tap("walkpanel/btnok");
    expect_coins(before - shell::kWalkthroughPrice, "a walkthrough");
    say({{"done", "walkthrough"}, {"level", level}});
  }

  /// A few steps on the way out, and the way out itself once they are all done.
  void play_tea_room() {
    Player21 player(session_.stage());
    session_.enter(21);
    say({{"begin", "tea room"}});
    player.begin();
    // Counts down only on steps that change a flag, so mere walking is free. With 2, the second
    // change ends the loop at 0 and the level is left unfinished.
    int steps = std::uniform_int_distribution(1, 6)(random_);
    for (const level21::Step& step : level21::solve(player.game().rules())) {
      const auto flags = player.game().data().flags;
      player.perform(step);
      // The view is tested first, so a step that reaches "cong" does not use up the count, which
      // stays above 0 and marks the level as won.
      if (player.view() == "cong" || (flags != player.game().data().flags && --steps == 0)) break;
    }
    const bool won = steps > 0;
    if (won) {
      // The solution may run out before "cong" appears; win() then plays what remains.
      if (player.view() != "cong") player.win();
      player.tap("finishbtn");
      player.wait(100);
    }
    say({{"done", "tea room"}, {"won", won}});
  }

  Session session_;
  testing::Pointer& pointer_;
  int day_;
  std::mt19937 random_;
};

}  // namespace
}  // namespace latchkey::tools

int main(int argc, char** argv) try {
  CLI::App command_line("Runs errands in the shell at random, and says what it does.", "errands");
  std::filesystem::path data;
  int day = 2, count = 0;
  unsigned seed = 1;
  command_line.add_option("--data", data, "The folder of the stores")->required();
  command_line.add_option("--day", day, "Of the month, for the daily spin")
      ->check(CLI::Range(1, 31));
  command_line.add_option("--seed", seed, "Of the choice of errands");
  command_line.add_option("--count", count, "Of errands, after which it ends; 0 for no end");
  CLI11_PARSE(command_line, argc, argv);

  latchkey::tools::Errands errands(data, day, seed);
  // `done` is not looked at when the count is 0, so the errands go on until one throws or the
  // process is killed.
  for (int done = 0; count == 0 || done < count; ++done) errands.run_one();
} catch (const std::exception& error) {
  std::cerr << "errands: " << error.what() << '\n';
  return 1;
}
