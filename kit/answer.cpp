/*
 * Reads a puzzle's answer from its row, checks it, and turns it into facts for scenes and words
 * for captions. `of_dials` starts from `of_buttons` and adds the faces, so both share the checks
 * on targets and motifs. `add_to` and `in_words` both get their signs from `right_faces`, which
 * keeps pictures and text in step.
 */
#include "kit/answer.h"

#include <fmt/format.h>

#include "kit/look.h"
#include "kit/scene/values.h"

namespace latchkey::kit {
namespace {

// The row may list its own faces or name a shared set; with neither, the set is "digits".
std::vector<std::string> read_faces(const Table& row, const Scenery& scenery) {
  if (row.has("faces") && !row.is_text("faces")) return read_signs(row, "faces", scenery.kit());
  const std::string set = row.text_or("faces", "digits");
  if (!scenery.faces().has(set)) row.fail("faces", fmt::format("unknown faces \"{}\"", set));
  return read_signs(scenery.faces(), set, scenery.kit());
}

std::vector<std::string> right_faces(const Answer& answer) {
  std::vector<std::string> right;
  for (const int target : answer.targets) {
    // Targets count from 1 and `faces` from 0: with faces A, B, C a target of 3 is faces[2], C.
    // Without faces the number is its own sign.
    right.push_back(answer.faces.empty() ? std::to_string(target) : answer.faces[target - 1]);
  }
  return right;
}

}  // namespace

std::vector<std::string> read_signs(const Table& row, std::string_view key, const Kit& kit) {
  std::vector<std::string> signs = row.texts(key);
  for (const std::string& sign : signs) {
    // A single byte stands for itself; anything else must name a prop.
    if (sign.size() != 1 && !kit.has_prop(sign)) {
      row.fail(key, fmt::format("unknown prop \"{}\"", sign));
    }
  }
  return signs;
}

Answer Answer::of_buttons(const Table& row, const Scenery& scenery, std::vector<int> targets) {
  Answer answer{std::move(targets), {}, read_signs(row, "motifs", scenery.kit())};
  // The test for an empty list comes first because `min` of an empty range is undefined.
  if (answer.targets.empty() || std::ranges::min(answer.targets) < 1) {
    row.fail("targets", "expected targets, each 1 or more");
  }
  if (!answer.motifs.empty() && answer.motifs.size() != answer.targets.size()) {
    row.fail("motifs", fmt::format("expected {} motifs", answer.targets.size()));
  }
  return answer;
}

Answer Answer::of_dials(const Table& row, const Scenery& scenery) {
  Answer answer = of_buttons(row, scenery, row.wholes("targets"));
  answer.faces = read_faces(row, scenery);
  // This bound is what keeps `right_faces` from reading past the end of `faces`.
  if (std::ranges::max(answer.targets) > int(answer.faces.size())) {
    row.fail("targets",
             fmt::format("expected no target beyond the dial's {} faces", answer.faces.size()));
  }
  return answer;
}

void Answer::add_to(Facts& facts) const {
  const std::vector<std::string> right = right_faces(*this);
  std::vector<int> values;
  for (std::size_t i = 0; i < right.size(); ++i) {
    // A sign that is a number gives its own value, not its position: with faces 0, 5, 9 a target
    // of 2 gives 5. Other signs give the target.
    values.push_back(int(as_number(right[i]).value_or(targets[i])));
  }
  set_count(facts, targets.size());
  facts["targets"] = as_fact(targets);
  facts["faces"] = as_fact(faces);
  facts["answers"] = as_fact(right);
  facts["values"] = as_fact(values);
  facts["motifs"] = as_fact(motifs);
}

std::string Answer::in_words() const {
  const std::vector<std::string> right = right_faces(*this);
  // The first face decides for the whole set whether the answer can be written out.
  const bool written = faces.empty() || faces[0].size() == 1;
  return written ? fmt::format("{}", fmt::join(right, kCodeGap)) : "as shown";
}

std::string Answer::how_to_set() const {
  const std::string words = in_words();
  return fmt::format("Set the dials {}{}.", words == "as shown" ? "" : "to ", words);
}

}  // namespace latchkey::kit
