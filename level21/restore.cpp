/*
 * Rebuilds the state of play from the store's keys, or refuses it as a whole. The readers fill one
 * Data in turn and stop at the first that fails; adds_up then compares the inventory with the
 * flags, so it has to run after both have been read. The two slot functions at the end fix the
 * form of a slot, which SavedGame writes and read_slots compares with.
 */
#include "level21/restore.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace latchkey::level21 {
namespace {

using nlohmann::json;

bool read_flags(const json& keys, const Rules& rules, Data& data) {
  for (const std::string& flag : rules.flags()) {
    // A missing key counts as false, so a flag that was never set needs no entry. Another type,
    // such as 1 or "true", fails the whole restore.
    const json value = keys.value(flag, json(false));
    if (!value.is_boolean()) return false;
    if (value == true) data.flags.insert(flag);
  }
  return true;
}

bool read_time(const json& keys, Data& data) {
  const json count = keys.value("timeCount", json(0));
  // The range is checked on the JSON number, before the conversion to int could change it:
  // 2147483648 is refused here, and so is 1.5, as it is no integer.
  if (!count.is_number_integer() || count < 0 || count > std::numeric_limits<int>::max()) {
    return false;
  }
  data.timeCount = count;
  return data.timeCount >= 0;
}

bool read_label(const json& keys, const Rules& rules, Data& data) {
  const json label = keys.value("labelname", json(""));
  if (!label.is_string()) return false;
  const auto view = rules.views.find(label.get<std::string>());
  // An unknown label, or the view of an item, does not fail the restore: currentlabel just keeps
  // its default.
  if (view != rules.views.end() && view->second.kind != View::Kind::item) {
    data.currentlabel = view->first;
  }
  return true;
}

bool read_slots(const json& keys, const Rules& rules, Data& data) {
  for (int slot = 1; slot <= Data::kSlots; ++slot) {
    const json value = keys.value(slot_key(slot), json::array());
    if (!value.is_array()) return false;
    // An empty slot is stored as an empty array. It is skipped, so items after a gap move up.
    if (value.size() < 4) continue;
    // The whole value has to match, not just the number: item 5 is accepted as [true, true, 5,
    // "i5"]. An item that turns up in a second slot is refused too.
    const auto item = std::ranges::find(rules.items, value,
                                        [](const Item& each) { return slot_value(each.number); });
    if (item == rules.items.end() || std::ranges::count(data.items, item->number)) return false;
    data.items.push_back(item->number);
  }
  return true;
}

bool holds(const Data& data, const Item& item) {
  return std::ranges::count(data.items, item.number) > 0;
}

/// Whether the flags say that an item has left the inventory for good. Nothing if they cannot
/// tell, as it is one of several that are alike.
std::optional<bool> spent(const Item& item, const Rules& rules, const Data& data) {
  // The first row that consumes or takes the item decides, except that a cup's takes are passed
  // over. On a board with places of its own, takes and places run in parallel: the third item
  // taken is gone when places[2] has its flag set.
  for (const Puzzle& puzzle : rules.puzzles) {
    if (puzzle.consumes == item.id) return data.is_set(puzzle.done);
    const auto taken = std::ranges::find(puzzle.takes, item.id);
    if (taken == puzzle.takes.end() || puzzle.family == Family::cup) continue;
    if (puzzle.alike) return std::nullopt;
    if (puzzle.places.empty()) return data.is_set(puzzle.done);
    return data.is_set(puzzle.places[std::size_t(taken - puzzle.takes.begin())].flag);
  }
  return false;
}

bool accounted_for(const Item& item, const Rules& rules, const Data& data) {
  if (!data.is_set(item.taken)) return !holds(data, item);
  // One that is used up stays until its view is closed.
  if (data.is_set(item.used_up)) return true;
  const std::optional<bool> gone = spent(item, rules, data);
  // Gone and held must be opposites. Where spent cannot tell, the item passes here, and
  // board_adds_up checks the number instead.
  return !gone || *gone != holds(data, item);
}

// Compares counts, which also works for items that are alike. With two of three places filled,
// exactly two of the board's items must be taken but no longer held, and the full flag must be
// unset; with three filled it must be set.
bool board_adds_up(const Puzzle& board, const Rules& rules, const Data& data) {
  const auto placed = std::ranges::count_if(
      board.places, [&](const Place& place) { return data.is_set(place.flag); });
  const auto given_up = std::ranges::count_if(board.takes, [&](const std::string& id) {
    return data.is_set(rules.item(id).taken) && !holds(data, rules.item(id));
  });
  return given_up == placed && data.is_set(board.full) == (placed == std::ssize(board.places));
}

bool adds_up(const Rules& rules, const Data& data) {
  const auto sound_item = [&](const Item& item) { return accounted_for(item, rules, data); };
  const auto sound_board = [&](const Puzzle& puzzle) {
    return puzzle.places.empty() || board_adds_up(puzzle, rules, data);
  };
  return std::ranges::all_of(rules.items, sound_item) &&
         std::ranges::all_of(rules.puzzles, sound_board);
}

}  // namespace

std::optional<Data> restore(const json& keys, const Rules& rules) {
  Data data;
  const bool sound = keys.value("saved", json()).is_string() && read_flags(keys, rules, data) &&
                     read_time(keys, data) && read_label(keys, rules, data) &&
                     read_slots(keys, rules, data) && adds_up(rules, data);
  return sound ? std::optional(data) : std::nullopt;
}

std::string slot_key(int slot) { return "inven" + std::to_string(slot); }

// The braces make a JSON array. If this form changes, games stored in the old one no longer match
// in read_slots and are refused.
json slot_value(int item) { return {true, true, item, "i" + std::to_string(item)}; }

}  // namespace latchkey::level21
