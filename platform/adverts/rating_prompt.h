#pragma once

#include "kit/kit.h"
#include "runtime/clip.h"
#include "runtime/device.h"
#include "runtime/services.h"

namespace latchkey::platform {

/// The game's own dialog that asks for a rating. The game's identifier on its store is the address
/// of its page there, which "Rate" opens.
class RatingPrompt : public RatingService {
 public:
  /// The dialog is shown as a child of `layer`.
  RatingPrompt(Clip& layer, const kit::Kit& kit, Device& device)
      : layer_(layer), kit_(kit), device_(device) {}

  bool supported() const override { return !device_.settings().store_identifier.empty(); }
  void set_up(const std::string& store_identifier,
              std::function<void(const std::string&)> report) override;
  void show_dialog() override;

 private:
  Clip& layer_;
  const kit::Kit& kit_;
  Device& device_;
  std::string store_page_;
  std::function<void(const std::string&)> report_;
};

}  // namespace latchkey::platform
