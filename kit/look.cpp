/*
 * Reads an item's look from a table entry, and sets up a puzzle's facts, in which a list is text
 * with spaces between its members.
 */
#include "kit/look.h"

#include <numeric>

#include "kit/scene/source.h"

namespace latchkey::kit {

ItemLook read_item_look(const Table& entry, const Kit& kit) {
  ItemLook look{entry.text("prop"), entry.text("name")};
  const Source* prop = kit.prop(look.prop);
  if (!prop) entry.fail("prop", fmt::format("unknown prop \"{}\"", look.prop));
  for (const std::string& key : entry.keys()) {
    // Only a key that the prop's root declares as an attribute becomes a parameter; other keys are
    // passed over without a fault.
    if (prop->root().attribute(key.c_str())) look.parameters[key] = entry.scalar(key);
  }
  return look;
}

Facts blank_facts() {
  Facts facts;
  for (const char* name : {"progress", "solved", "explain", "taken", "count"}) facts[name] = "0";
  for (const char* name : {"phase", "reward", "done", "dials", "faces", "targets", "answers",
                           "values", "motifs", "items", "placed", "start", "nodes", "paths"}) {
    facts[name] = "";
  }
  return facts;
}

// A count of 3 gives "count" as 3 and "dials" as 1 2 3; a count of 0 leaves "dials" empty.
void set_count(Facts& facts, std::size_t count) {
  std::vector<int> all(count);
  std::iota(all.begin(), all.end(), 1);
  facts["count"] = std::to_string(count);
  facts["dials"] = as_fact(all);
}

}  // namespace latchkey::kit
