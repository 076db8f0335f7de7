#include "tools/synth/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace latchkey::synth {
namespace {

/// A plucked or struck string, from which its partials follow.
struct String {
  int overtones;
  double place;     ///< Where along its length it is set going; near the end is nasal.
  double softness;  ///< The overtones weaken as this power of their number.
  double decay;
};

std::vector<Partial> partials_of(const String& string) {
  // A faint twin, a little out of tune, outlasts the fundamental and makes it shimmer.
  std::vector<Partial> partials{{1.0012, 0.2, 1.4 * string.decay}};
  const double angle = std::numbers::pi * string.place;
  for (int n = 1; n <= string.overtones; ++n) {
    const double stiffness = 1 + 0.0001 * (n * n - 1);
    const double level = std::sin(n * angle) / std::sin(angle) / std::pow(n, string.softness);
    partials.push_back({n * stiffness, level, string.decay / std::pow(n, 0.7)});
  }
  return partials;
}

/// Three players on each harmonic, never quite in tune with one another.
std::vector<Partial> ensemble(const std::vector<double>& harmonics) {
  std::vector<Partial> partials;
  for (int n = 1; const double level : harmonics) {
    partials.push_back({n * 1.0, level});
    partials.push_back({n * 1.0031, level * 0.3});
    partials.push_back({n * 0.9977, level * 0.25});
    ++n;
  }
  return partials;
}

// clang-format off
const Instrument kInstruments[] = {
  // name        attack release partials                                       noise, vibrato
  {"felt-piano", 0.007, 0.45, partials_of({8, 0.12, 2.4, 7.0}),                {1.5, 0.05, 0.12}},
  {"harp",       0.004, 1.20, partials_of({7, 0.30, 1.9, 4.5})},
  {"guitar",     0.004, 0.35, partials_of({10, 0.18, 1.9, 4.0}),               {2, 0.04, 0.08}},
  {"lute",       0.003, 0.35, partials_of({12, 0.13, 1.9, 4.2}),               {5, 0.04, 0.05}},
  {"koto",       0.003, 1.00, partials_of({12, 0.09, 1.9, 5.0}),               {6, 0.05, 0.04}},
  {"bass",       0.012, 0.30, partials_of({6, 0.22, 1.9, 3.5})},
  {"music-box",  0.002, 1.50, {{1, 1, 5}, {1.002, 0.15, 5}, {2, 0.08, 2}, {6.27, 0.1, 0.4}}},
  {"celesta",    0.004, 1.00, {{1, 1, 3.5}, {2, 0.16, 1.6}, {3, 0.04, 0.9}, {4, 0.06, 0.5}}},
  {"marimba",    0.003, 0.60, {{1, 1, 2.6}, {4, 0.25, 0.5}, {9.9, 0.04, 0.15}}, {2, 0.05, 0.04}},
  {"bell",       0.004, 3.00, {{1, 1, 9}, {1.003, 0.3, 8}, {2, 0.3, 5}, {3.01, 0.12, 3},
                               {4.17, 0.06, 1.4}, {5.43, 0.03, 0.8}}},
  {"bowl",       0.020, 3.00, {{1, 1, 12}, {1.006, 0.5, 12}, {2.98, 0.3, 7}, {5.4, 0.06, 3}}},
  {"flute",      0.070, 0.14, {{1, 1, 24}, {2, 0.22, 20}, {3, 0.09, 16}, {4, 0.02, 12}},
                              {2, 0.025, 5, 0.4}, 0.11},
  {"recorder",   0.040, 0.08, {{1, 1, 24}, {2, 0.05, 20}, {3, 0.15, 16}, {5, 0.02, 12}},
                              {3, 0.03, 0.8, 0.4}, 0.04},
  {"horn",       0.180, 0.35, {{1, 1, 22}, {2, 0.5, 18}, {3, 0.24, 14}, {4, 0.1, 10}, {5, 0.04, 8}},
                              {}, 0.05},
  {"pad",        1.100, 1.50, ensemble({1, 0.36, 0.16, 0.07, 0.03})},
  {"surf",       2.400, 3.40, {},                                             {1, 1, kForever, 1.4}},
  {"drum",       0.003, 0.30, {{1, 1, 0.3}, {1.59, 0.5, 0.2}, {2.14, 0.3, 0.12}}, {5, 0.2, 0.08}},
  {"wood",       0.001, 0.05, {{1, 1, 0.16}, {2.57, 0.35, 0.08}, {4.2, 0.1, 0.04}}, {2, 0.2, 0.03}},
  {"droplet",    0.004, 0.08, {{1, 1, 0.45}, {2, 0.12, 0.2}}},
  {"air",        0.060, 0.12, {{1, 0.2, 0.8}},                                 {1, 1, 0.8, 0.5}},
};
// clang-format on

}  // namespace

const Instrument* find_instrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

}  // namespace latchkey::synth
