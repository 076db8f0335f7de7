// Plays the game in a process of its own, which earns and spends coins and plays level 21, and
// holds the stores against what it had said that it had done.

#include <fcntl.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "level21/level.h"
#include "level21/restore.h"
#include "shell/progress.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"

namespace latchkey::app {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

/// Of the keys of "room1", those that coins buy or that earning them changes.
struct Ledger {
  shell::Coins coins = 10;
  int gift_day = 1;
  std::set<int> levels, walkthroughs;  ///< Besides those open or given from the start.
  std::set<std::pair<int, int>> hints;

  bool operator==(const Ledger&) const = default;

  static Ledger read(const json& stored) {
    Ledger ledger{.coins = stored.value("coinPoint", shell::Coins(10)),
                  .gift_day = stored.value("giftDay", 1)};
    for (int level = 1; level <= kLevelCount; ++level) {
      if (level == shell::kFreeLevel) continue;  // Its walkthrough comes with winning it.
      if (level > 2 && stored.value(fmt::format("levelopen_{}", level), false)) {
        ledger.levels.insert(level);
      }
      if (stored.value(fmt::format("Walkthrough_{}", level), false)) {
        ledger.walkthroughs.insert(level);
      }
    }
    const json table = stored.value("hintarr", json::array());
    for (int level = 1; level < int(table.size()); ++level) {
      for (int card = 1; card < int(table[level].size()); ++card) {
        if (table[level][card] == 1) ledger.hints.insert({level, card});
      }
    }
    return ledger;
  }

  /// After an errand that the game said that it began or did. A hint that it began may be any card
  /// of its level that `found` has and this has not.
  Ledger after(const json& errand, const Ledger& found) const {
    const std::string kind = errand.value("begin", errand.value("done", ""));
    Ledger next = *this;
    if (kind == "video" || kind == "spin") next.coins += shell::kReward;
    if (kind == "spin") next.gift_day = errand["day"];
    if (kind == "level") {
      next.coins -= shell::level_price(errand["level"]);
      next.levels.insert(int(errand["level"]));
    }
    if (kind == "walkthrough") {
      next.coins -= shell::kWalkthroughPrice;
      next.walkthroughs.insert(int(errand["level"]));
    }
    if (kind == "hint") {
      next.coins -= shell::kHintPrice;
      std::set<std::pair<int, int>> added;
      std::ranges::set_difference(found.hints, hints, std::inserter(added, added.end()));
      const int card = errand.value("card", added.size() == 1 ? added.begin()->second : 0);
      next.hints.insert({errand["level"], card});
    }
    return next;
  }
};

std::string describe(const Ledger& ledger) {
  return fmt::format("{} coins, spun on day {}, levels {}, walkthroughs {}, {} hints", ledger.coins,
                     ledger.gift_day, ledger.levels, ledger.walkthroughs, ledger.hints.size());
}

json read_json(const fs::path& file) {
  std::ostringstream content;
  content << std::ifstream(file).rdbuf();
  return json::parse(content.str(), nullptr, /*allow_exceptions=*/false);
}

/// A run of the program that does errands, with its standard output in a pipe.
class Errands {
 public:
  Errands(const fs::path& data, int day, unsigned seed, int count = 0) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string errors = (data.parent_path() / "errors").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string program = LATCHKEY_PROGRAMS "/errands";
    std::vector<std::string> words = {program,
                                      "--data",
                                      data.string(),
                                      "--day",
                                      std::to_string(day),
                                      "--seed",
                                      std::to_string(seed),
                                      "--count",
                                      std::to_string(count)};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int failed =
        posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = ends[0];
    if (failed) throw std::runtime_error("cannot start " + program);
  }
  Errands(const Errands&) = delete;
  ~Errands() { close(output_); }

  /// Reads what it says until that much time has passed, or it has begun that many errands, or it
  /// has ended, and says whether it has.
  bool read_for(std::chrono::milliseconds time, int errands = std::numeric_limits<int>::max()) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (begun() < errands) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      pollfd wanted{output_, POLLIN, 0};
      if (left.count() <= 0 || poll(&wanted, 1, int(left.count())) == 0) return false;
      char buffer[4096];
      const ssize_t got = read(output_, buffer, sizeof buffer);
      if (got <= 0) return true;
      said_.append(buffer, std::size_t(got));
    }
    return false;
  }
  /// Waits for its end, and returns its status.
  int kill_and_wait() {
    kill(pid_, SIGKILL);
    return wait();
  }
  int wait() {
    read_for(std::chrono::hours(1));
    int status = 0;
    waitpid(pid_, &status, 0);
    return status;
  }
  const std::string& said() const { return said_; }
  int begun() const {
    return int(
        std::ranges::count_if(lines(), [](const json& line) { return line.contains("begin"); }));
  }
  std::vector<json> lines() const {
    std::vector<json> lines;
    std::istringstream text(said_);
    for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
    return lines;
  }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
  std::string said_;
};

class GameStores : public ::testing::Test {
 protected:
  /// Holds the stores against the ledger and what the last run said, and takes what they hold.
  void check_stores(const std::vector<json>& said) {
    std::optional<json> pending;
    for (const json& line : said) {
      if (line.contains("begin")) pending = line;
      if (!line.contains("done")) continue;
      ledger = ledger.after(line, {});
      pending.reset();
    }
    fs::create_directories(data);  // The game had not yet written anything.
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename();
      EXPECT_THAT(name, ::testing::Not(::testing::HasSubstr("damaged")));
      leftovers += name.ends_with(".tmp");
    }

    json room = fs::exists(data / "room1.json") ? read_json(data / "room1.json") : json::object();
    ASSERT_TRUE(room.is_object()) << "room1.json cannot be read";
    const Ledger found = Ledger::read(room);
    if (pending && found != ledger) {
      ledger = ledger.after(*pending, found);
      ++written_in_flight;
    } else if (pending && ledger.after(*pending, found) != ledger) {
      ++unwritten_in_flight;
    }
    ASSERT_EQ(describe(found), describe(ledger)) << (pending ? pending->dump() : "");
    ASSERT_EQ(found, ledger);
    EXPECT_EQ(room.value("Walkthrough_21", false), room.value("levelCompletedPoints_21", false));

    if (!fs::exists(data / "abcd.json")) return ++no_game, void();
    const json game = read_json(data / "abcd.json");
    ASSERT_TRUE(game.is_object()) << "abcd.json cannot be read";
    if (!game.contains("saved")) return ++no_game, void();
    level21::restore(game, tea_room.rules()) ? ++games_loaded : ++games_refused;
  }

  testing::ScratchFolder folder;
  const fs::path data = folder.path() / "data";
  const level21::Level tea_room{LATCHKEY_SHARE "/art", LATCHKEY_SHARE "/levels/level21"};
  Ledger ledger;
  int leftovers = 0, written_in_flight = 0, unwritten_in_flight = 0;
  int no_game = 0, games_loaded = 0, games_refused = 0;
};

/// Kills the game at random moments, LATCHKEY_KILLS times or a few, and at every restart the stores
/// hold what it had done and all or nothing of what it was doing.
TEST_F(GameStores, SurviveKillsWithoutLosingOrHalvingAnErrand) {
  const char* asked = std::getenv("LATCHKEY_KILLS");
  const int kills = asked ? std::atoi(asked) : 4;
  std::mt19937 random{std::random_device()()};
  const unsigned first_seed = random();
  int errands = 0;
  for (int kill = 0; kill < kills; ++kill) {
    // Half of the kills come at any moment, and half just after an errand has begun.
    const auto moment = std::chrono::milliseconds(std::uniform_int_distribution(0, 2500)(random));
    const int errand = kill % 2 ? std::uniform_int_distribution(1, 4)(random) : 0;
    const auto lag = std::chrono::milliseconds(std::uniform_int_distribution(0, 20)(random));
    SCOPED_TRACE(errand ? fmt::format("kill {}, {} ms into errand {}", kill, lag.count(), errand)
                        : fmt::format("kill {}, after {} ms", kill, moment.count()));
    Errands run(data, kill % 30 + 2, first_seed + kill);
    const bool ended = errand ? run.read_for(std::chrono::minutes(1), errand) || run.read_for(lag)
                              : run.read_for(moment);
    ASSERT_FALSE(ended) << run.said() << folder.read("errors");
    const int status = run.kill_and_wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << folder.read("errors");
    errands +=
        int(std::ranges::count_if(run.lines(), [](auto& line) { return line.contains("done"); }));
    check_stores(run.lines());
    if (HasFatalFailure()) return;
  }

  Errands last(data, 1, first_seed + kills, 4);
  EXPECT_EQ(last.wait(), 0) << folder.read("errors");
  check_stores(last.lines());
  fmt::print(
      "{} kills, {} errands done before them. {} kills in a purchase or a reward, {} of them "
      "after its write; {} left a draft. Level 21's game: {} loaded, {} refused, {} none.\n",
      kills, errands, written_in_flight + unwritten_in_flight, written_in_flight, leftovers,
      games_loaded, games_refused, no_game);
}

TEST_F(GameStores, AreKeptAsTheyWereWhileTheDiskIsFullAndTheGameGoesOn) {
  Errands first(data, 2, 1, 6);
  ASSERT_EQ(first.wait(), 0) << folder.read("errors");
  check_stores(first.lines());
  const auto stored = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(data)) {
      files[entry.path().filename()] = folder.read("data" / entry.path().filename());
    }
    return files;
  };
  const auto before = stored();

  std::optional<Errands> full;
  {
    const testing::FullDisk disk(SIG_IGN, 2);
    full.emplace(data, 3, 2, 6);
  }
  EXPECT_EQ(full->wait(), 0);
  EXPECT_EQ(stored(), before);
  Errands after(data, 4, 3, 3);
  EXPECT_EQ(after.wait(), 0) << folder.read("errors");
  check_stores(after.lines());
}

}  // namespace
}  // namespace latchkey::app
