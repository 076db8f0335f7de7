#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "runtime/clip.h"
#include "runtime/device.h"
#include "runtime/module.h"

namespace latchkey::shell {

using Coins = std::int64_t;

/// The level that is open whatever the store says.
inline constexpr int kFreeLevel = 21;
inline constexpr Coins kHintPrice = 10, kWalkthroughPrice = 40, kReward = 10;

constexpr Coins level_price(int level) { return level <= 2 ? 0 : 50; }

/// Everything that outlives the run: the coins, and what they have bought. Each change goes to the
/// store at once and in a single write, so a price is never saved without its goods.
class Progress {
 public:
  static constexpr int kShareOffers = 4;

  /// A stored value of the wrong type, shape or range leaves that one field as a new player has it.
  Progress(Store& store, int day_of_month);

  Coins coins() const { return coins_; }
  bool is_open(int level) const { return levels_.at(level).open; }
  bool has_walkthrough(int level) const { return levels_.at(level).walkthrough; }
  /// Cards count from 1 within their level.
  bool has_hint(int level, int card) const { return levels_.at(level).hints.contains(card); }
  bool spin_available() const { return spin_day_ != today_; }
  bool share_offer_taken(int offer) const { return shares_.at(offer).taken; }

  // With too few coins these change nothing, and return false.
  bool buy_level(int level);
  bool buy_hint(int level, int card);
  bool buy_walkthrough(int level);

  void open_level(int level);
  void complete_level(int level);
  void reward_spin();
  void reward_video();
  /// Writes everything, and so makes up for any earlier write that failed.
  void save();

  /// Calls `show` now and after every change of the balance, until `owner` ends.
  void watch_coins(Clip& owner, Action show);

 private:
  struct Level {
    bool open = false, walkthrough = false, completed = false;
    std::set<int> hints;
  };
  /// Nothing in the game changes these; they are only kept.
  struct ShareOffer {
    bool taken = false;
    std::optional<int> day;
  };
  struct Watcher {
    Handle<Clip> owner;
    Action show;
  };

  template <class Visitor>
  void for_each_field(const Visitor& visit);
  void read_hints(const nlohmann::json& table);
  nlohmann::json hint_table() const;
  /// If there are coins enough: takes the price, has the goods handed over, and saves.
  bool buy(Coins price, const Action& hand_over);
  void add_coins(Coins amount);

  Store& store_;
  int today_;
  Coins coins_ = 10;
  int bought_a_level_ = 0;                     ///< 0 or 1.
  int spin_day_ = 1;                           ///< The day of the month of the last spin.
  std::array<Level, kLevelCount + 1> levels_;  ///< By number; there is no level 0.
  std::array<ShareOffer, kShareOffers> shares_;
  std::vector<Watcher> watchers_;
};

}  // namespace latchkey::shell
