/*
 * Turns the attributes of one move into lists of key values, and those into a matrix or an opacity
 * for any progress. The constructor takes out what it understands, so that a caller can tell what
 * is left over. Nothing changes after that, so poses can be asked for in any order.
 */
#include "kit/motion.h"

#include "kit/content_error.h"
#include "kit/scene/values.h"
#include "runtime/easing.h"

namespace latchkey::kit {
namespace {

/// A single key is where the value goes to, from its value at rest.
std::vector<double> take_keys(Attributes& attributes, std::string_view name, double rest) {
  // `value` needs two keys or more: "40" for dx becomes 0 40, and an empty list becomes the rest
  // value twice.
  std::vector<double> keys = to_numbers(attributes.take(name).value_or(""));
  while (keys.size() < 2) keys.insert(keys.begin(), rest);
  return keys;
}

auto take_ease(Attributes& attributes) -> double (*)(double) {
  const std::string name = attributes.take("ease").value_or("smooth");
  if (name == "smooth") return easing::smooth;
  if (name == "linear") return easing::linear;
  if (name == "in") return [](double t) { return t * t; };
  if (name == "out") return easing::quad_out;
  throw BadValue("expected smooth, linear, in or out for ease");
}

}  // namespace

Motion::Motion(Attributes& attributes, const Matrix& to_stage)
    : to_stage_(to_stage),
      ease_(take_ease(attributes)),
      dx_(take_keys(attributes, "dx", 0)),
      dy_(take_keys(attributes, "dy", 0)),
      turn_(take_keys(attributes, "turn", 0)),
      grow_(take_keys(attributes, "grow", 1)),
      sx_(take_keys(attributes, "sx", 1)),
      sy_(take_keys(attributes, "sy", 1)),
      skew_(take_keys(attributes, "skew", 0)),
      opacity_(take_keys(attributes, "opacity", 1)) {
  const auto pivot = to_numbers(attributes.take("pivot").value_or("0 0"), 2);
  const auto during = to_numbers(attributes.take("during").value_or("0 1"), 2);
  pivot_ = {pivot[0], pivot[1]};
  start_ = during[0];
  end_ = during[1];
  // `value` divides by the length of this span.
  if (end_ <= start_) throw BadValue("expected \"during\" to end after it starts");
}

// Each stretch between two keys is eased by itself. With keys 0 10 4, during 0.2 0.6 and ease
// "in", progress 0.5 gives share 0.75 and place 1.5; easing the half gives 0.25, and so 8.5.
double Motion::value(const Keys& keys, double progress) const {
  const double share = std::clamp((progress - start_) / (end_ - start_), 0.0, 1.0);
  const double place = share * double(keys.size() - 1);
  // At share 1 the place is the last key, so the index is held back to keep `key + 1` within the
  // list.
  const std::size_t key = std::min(std::size_t(place), keys.size() - 2);
  return std::lerp(keys[key], keys[key + 1], ease_(place - double(key)));
}

Matrix Motion::local_pose(double progress) const {
  const auto at = [&](const Keys& keys) { return value(keys, progress); };
  // The rightmost matrix acts first: the pivot is brought to the origin, and put back with the
  // shift added once the rest is done.
  return Matrix::translation(pivot_ + Point{at(dx_), at(dy_)}) * Matrix::rotation(at(turn_)) *
         Matrix::scaling(at(grow_) * at(sx_), at(grow_) * at(sy_)) * Matrix::skew(0, at(skew_)) *
         Matrix::translation(pivot_ * -1);
}

Matrix Motion::stage_pose(double progress) const {
  const Matrix local = local_pose(progress);
  // A stage point is taken into the move's coordinates, moved there and taken back. A move at rest
  // skips this, so that rounding cannot make it differ from the identity.
  return local == Matrix{} ? local : to_stage_ * local * to_stage_.inverse();
}

}  // namespace latchkey::kit
