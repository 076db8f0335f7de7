/*
 * Turns the name of a material, a hex colour or a shade of either into a number of the form
 * 0xrrggbb. Materials are resolved as they are added, so one may be described by another that is
 * already there, and replacing that other later does not alter it.
 */
#include "kit/palette.h"

#include <fmt/compile.h>

#include <algorithm>
#include <array>

#include "runtime/picture.h"

namespace latchkey::kit {
namespace {

struct Shade {
  std::string_view suffix;
  std::array<double, 3> factor;
  double lift;
};

// Shadows lean a little to blue and lights to yellow, as a painter would mix them.
constexpr Shade kShades[] = {{"-dark", {0.61, 0.60, 0.65}, 0}, {"-light", {1.2, 1.2, 1.15}, 18}};

// For example, 0x804020 with "-dark" becomes 0x4e2614: 128 * 0.61 is 78.08, and the fraction is
// dropped.
unsigned shaded(unsigned colour, const Shade& shade) {
  unsigned result = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const double value = (colour >> (16 - 8 * channel) & 0xff) * shade.factor[channel] + shade.lift;
    // Without the limit, a light channel could pass 255 and spill into the bits of the channel
    // before it.
    result = result << 8 | unsigned(std::min(value, 255.0));
  }
  return result;
}

}  // namespace

void Palette::add(const Table& materials) {
  for (const std::string& name : materials.keys()) {
    try {
      // The right side is worked out first, so a material described by its own name builds on its
      // earlier colour.
      materials_[name] = resolve(materials.text(name));
    } catch (const BadValue& error) {
      materials.fail(name, error.what());
    }
  }
}

std::string Palette::colour(std::string_view paint) const {
  return fmt::format(FMT_COMPILE("#{:06x}"), resolve(paint));
}

unsigned Palette::resolve(std::string_view paint) const {
  // The whole name is tried before any suffix, which lets a material named "oak-dark" win over the
  // shade of "oak". Suffixes come off from the end: "oak-dark-light" is the light shade of
  // "oak-dark".
  if (const auto found = materials_.find(paint); found != materials_.end()) return found->second;
  for (const Shade& shade : kShades) {
    if (paint.ends_with(shade.suffix)) {
      return shaded(resolve(paint.substr(0, paint.size() - shade.suffix.size())), shade);
    }
  }
  if (const std::optional<unsigned> hex = hex_colour(paint)) return *hex;
  throw BadValue(fmt::format("expected a material or a colour like #a2683a, not \"{}\"", paint));
}

}  // namespace latchkey::kit
