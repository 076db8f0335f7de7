/*
 * Keeps the state of play in memory and copies changes into the store's JSON through change(),
 * which also marks them as unwritten and starts the timer for a background write. Deactivation and
 * destruction go through write_now(), which writes whatever is still marked.
 */
#include "level21/saved_game.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "level21/restore.h"

namespace latchkey::level21 {
namespace {

constexpr double kWriteDelay = 250;

}  // namespace

SavedGame::SavedGame(Clip& owner, Device& device) : owner_(owner), store_(device.store("abcd")) {
  owner.on(Event::deactivate, "save", [this] { write_now(); });
}

SavedGame::~SavedGame() { write_now(); }

bool SavedGame::exists() const { return store_.data().contains("saved"); }

bool SavedGame::load(const Rules& rules) {
  const std::optional<Data> stored = restore(store_.data(), rules);
  // This does not go through change(), so loading marks nothing as unwritten and a refused game is
  // not overwritten.
  data_ = stored.value_or(Data{});
  return stored.has_value();
}

void SavedGame::clear() {
  data_.resets();
  change() = nlohmann::json::object();
}

void SavedGame::start_new(int langvar) {
  clear();
  change()["langvar"] = langvar;
}

void SavedGame::mark_saved() { change()["saved"] = "saved"; }

void SavedGame::set(const std::string& flag) {
  // A flag that is already set causes no write.
  if (data_.flags.insert(flag).second) change()[flag] = true;
}

void SavedGame::record_view(const std::string& label) {
  change()["labelname"] = data_.currentlabel = label;
}

void SavedGame::count_second() {
  // Stops at the largest int, as going past it would be undefined behaviour.
  if (data_.timeCount < std::numeric_limits<int>::max()) ++data_.timeCount;
  change()["timeCount"] = data_.timeCount;
  mark_saved();
}

void SavedGame::set_items(std::vector<int> items) {
  data_.items = std::move(items);
  // All slots are rewritten, so that a shorter inventory clears the ones it has left: with three
  // items, slots from 4 on become empty arrays.
  for (int slot = 1; slot <= Data::kSlots; ++slot) {
    change()[slot_key(slot)] = slot <= std::ssize(data_.items)
                                   ? slot_value(data_.items[std::size_t(slot - 1)])
                                   : nlohmann::json::array();
  }
}

nlohmann::json& SavedGame::change() {
  changed_ = true;
  // One timer serves a burst of changes: those made while it is pending join the same write.
  if (!pending_write_) {
    pending_write_ = owner_.after(kWriteDelay, [this] {
      pending_write_ = 0;
      store_.flush_in_background();
    });
  }
  return store_.data();
}

void SavedGame::write_now() {
  // The background write leaves changed_ set, so this one still takes place after it. If flush
  // returns false the mark stays, and the next call tries again.
  if (changed_) changed_ = !store_.flush();
}

}  // namespace latchkey::level21
