#pragma once

#include <vector>

#include "kit/scene/attributes.h"

namespace latchkey::kit {

/// What a `<move>` does while its puzzle's animation runs from progress 0 to progress 1.
class Motion {
 public:
  /// Takes the attributes of a `<move>` whose coordinates `to_stage` maps onto the stage.
  Motion(Attributes& attributes, const Matrix& to_stage);

  /// In the move's own coordinates.
  Matrix local_pose(double progress) const;
  Matrix stage_pose(double progress) const;
  double opacity(double progress) const { return value(opacity_, progress); }

 private:
  /// Values at even steps through the motion.
  using Keys = std::vector<double>;

  double value(const Keys& keys, double progress) const;

  Matrix to_stage_;
  Point pivot_;
  double start_ = 0, end_ = 1;
  double (*ease_)(double);
  Keys dx_, dy_, turn_, grow_, sx_, sy_, skew_, opacity_;
};

}  // namespace latchkey::kit
