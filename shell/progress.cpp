/*
 * Holds the player's coins and purchases and copies them to and from a JSON store. One list of
 * keys serves both ways: the constructor walks it with a Reader laid over the defaults, and save
 * walks it with a Writer. Hints are kept beside that list in a table of their own. Purchases and
 * rewards end in add_coins, which caps the balance, saves, and then tells the watchers.
 */
#include "shell/progress.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace latchkey::shell {
namespace {

using nlohmann::json;

/// The whole numbers that a field may hold.
struct Range {
  double least = 0, most = 0;
};

constexpr Range kDays{1, 31}, kBalances{0, 1e15};  // A double counts exactly that far.
constexpr const char* kHintsKey = "hintarr";

/// Copies stored values into the fields that they suit.
struct Reader {
  const json& stored;

  void operator()(const std::string& key, bool& field) const {
    // A missing key comes back as null, which isn't a boolean, so the field keeps its default.
    if (const json value = stored.value(key, json()); value.is_boolean()) field = value;
  }
  void operator()(const std::string& key, auto& field, Range range) const {
    const json value = stored.value(key, json());
    if (!value.is_number()) return;
    const double number = value;
    // Takes 10.0 but refuses 2.5 as a fraction and a day of 32 as out of range. The range is
    // tested before the cast, so a number too large for Coins never reaches it.
    if (number == std::floor(number) && number >= range.least && number <= range.most) {
      field = Coins(number);
    }
  }
};

struct Writer {
  json& stored;

  void operator()(const std::string& key, const auto& field, Range = {}) const {
    stored[key] = field;
  }
  // An absent day is stored as null, which the Reader refuses as no number, so it's absent again
  // after a restart.
  void operator()(const std::string& key, const std::optional<int>& field, Range) const {
    stored[key] = field ? json(*field) : json();
  }
};

/// A level has fewer hint cards than this; a mark beyond it is not the game's own.
constexpr int kMostCards = 64;

}  // namespace

// Names each field with its key and, for numbers, its range; the visitor decides whether it is
// read or written. The keys must keep their exact spelling, or values already saved under them
// would no longer be found.
template <class Visitor>
void Progress::for_each_field(const Visitor& visit) {
  visit("mycoinvar", bought_a_level_, {0, 1});
  visit("coinPoint", coins_, kBalances);
  visit("giftDay", spin_day_, kDays);
  for (int n = 1; n <= kLevelCount; ++n) {
    visit(fmt::format("levelCompletedPoints_{}", n), levels_[n].completed);
    visit(fmt::format("Walkthrough_{}", n), levels_[n].walkthrough);
    visit(fmt::format("levelopen_{}", n), levels_[n].open);
  }
  constexpr std::pair<const char*, const char*> kShareKeys[kShareOffers] = {
      {"isFacebookAvaiable", "lastFbShare"},
      {"isFacebookAvaiable1", "lastFbInvite"},
      {"isTwitterAvaiable", "lastTwShare"},
      {"commanShare", "lastcommanShare"}};
  for (int i = 0; i < kShareOffers; ++i) {
    visit(kShareKeys[i].first, shares_[i].taken);
    visit(kShareKeys[i].second, shares_[i].day, kDays);
  }
}

Progress::Progress(Store& store, int day_of_month) : store_(store), today_(day_of_month) {
  // Set before the store is read, so a missing key leaves these levels open.
  for (const int level : {1, 2, kFreeLevel}) levels_[level].open = true;
  for_each_field(Reader{store_.data()});
  read_hints(store_.data().value(kHintsKey, json()));
}

void Progress::save() {
  for_each_field(Writer{store_.data()});
  store_.data()[kHintsKey] = hint_table();
  store_.flush();
}

void Progress::read_hints(const json& table) {
  // Row by row and mark by mark: element 0 is unused, element k is 1 once card k is bought, and
  // whatever else a row holds counts as not bought.
  if (!table.is_array()) return;
  // Both limits matter: a short table leaves the remaining levels without hints, and surplus rows
  // are ignored.
  for (int n = 1; n <= kLevelCount && n < int(table.size()); ++n) {
    if (!table[n].is_array()) continue;
    for (int card = 1; card < std::min(int(table[n].size()), kMostCards); ++card) {
      if (table[n][card].is_number() && table[n][card] == 1) levels_[n].hints.insert(card);
    }
  }
}

json Progress::hint_table() const {
  json table = json::array({""});
  for (int n = 1; n <= kLevelCount; ++n) {
    table[n] = json::array({""});
    // Writing past the end of a JSON array fills the gap with nulls, so a row with only card 3
    // holds its filler, null, null, 1. On reading, the nulls count as not bought.
    for (const int card : levels_[n].hints) table[n][card] = 1;
  }
  return table;
}

// The goods are handed over before the price is taken because add_coins does the saving; the other
// way round, the lower balance would be written without the goods. An exact balance is enough.
bool Progress::buy(Coins price, const Action& hand_over) {
  if (coins_ < price) return false;
  hand_over();
  add_coins(-price);
  return true;
}

// A level number outside the array makes at() throw before the price is taken, so the balance
// stays as it was.
bool Progress::buy_level(int level) {
  return buy(level_price(level), [&] {
    levels_.at(level).open = true;
    bought_a_level_ = 1;
  });
}

bool Progress::buy_hint(int level, int card) {
  return buy(kHintPrice, [&] { levels_.at(level).hints.insert(card); });
}

bool Progress::buy_walkthrough(int level) {
  return buy(kWalkthroughPrice, [&] { levels_.at(level).walkthrough = true; });
}

// Opens a level without payment: the balance and bought_a_level_ stay as they are, and no watcher
// is called.
void Progress::open_level(int level) {
  levels_.at(level).open = true;
  save();
}

// Completing a level also gives its walkthrough, free of charge.
void Progress::complete_level(int level) {
  levels_.at(level).completed = levels_.at(level).walkthrough = true;
  save();
}

void Progress::reward_spin() {
  // Set before add_coins, so that the single save in there holds both the day and the reward.
  spin_day_ = today_;
  add_coins(kReward);
}

void Progress::reward_video() { add_coins(kReward); }

void Progress::add_coins(Coins amount) {
  // Keeps the balance within what the Reader accepts; a larger stored one would be refused at the
  // next start, and the player would be back at 10 coins.
  coins_ = std::min(coins_ + amount, Coins(kBalances.most));
  save();
  for (const Watcher& watcher : watchers_) {
    // An ended owner is passed over here and its entry removed at the next watch_coins. No show
    // may itself call watch_coins, since that would change the vector during this loop.
    if (watcher.owner) watcher.show();
  }
}

void Progress::watch_coins(Clip& owner, Action show) {
  show();
  // Screens register new texts each time they are laid out, so without this the list would keep
  // growing.
  std::erase_if(watchers_, [](const Watcher& watcher) { return !watcher.owner; });
  watchers_.push_back({owner, std::move(show)});
}

}  // namespace latchkey::shell
