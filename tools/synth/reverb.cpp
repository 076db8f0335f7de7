#include "tools/synth/reverb.h"

namespace latchkey::synth {
namespace {

/// A ring of samples: what is pushed comes to the front after its length.
class Delay {
 public:
  explicit Delay(std::size_t length) : ring_(length) {}
  double front() const { return ring_[at_]; }
  void push(double sample) {
    ring_[at_] = sample;
    if (++at_ == ring_.size()) at_ = 0;
  }

 private:
  Samples ring_;
  std::size_t at_ = 0;
};

/// A feedback delay network: echoes run along paths of different lengths, and at each wall they
/// lose some treble and scatter into all the paths. The lengths are prime, so that none coincide.
class Room {
 public:
  explicit Room(double seconds) {
    for (const int length :
         {1123, 1381, 1607, 1867, 2137, 2399, 2689, 2971, 3301, 3659, 4019, 4421}) {
      paths_.push_back({Delay(length), decayed(seconds_in(length), seconds)});
    }
  }

  double operator()(double sample) {
    // Bass stays out of the room, where it would only boom.
    sample = diffuse(sample - bass_(sample));
    double sum = 0;
    for (Path& path : paths_) sum += path.echo = path.kept * path.wall(path.delay.front());
    const double scattered = 2 * sum / paths_.size();
    double sign = 1;
    for (Path& path : paths_) path.delay.push(path.echo - scattered + (sign *= -1) * sample);
    return sum / std::sqrt(paths_.size());
  }

 private:
  struct Path {
    Delay delay;
    double kept;
    LowPass wall{5000};
    double echo = 0;
  };

  /// All-pass filters smear each attack, so that its first echoes are not heard one by one.
  double diffuse(double sample) {
    constexpr double kSmear = 0.6;
    for (Delay& diffuser : diffusers_) {
      const double fed = sample + kSmear * diffuser.front();
      sample = diffuser.front() - kSmear * fed;
      diffuser.push(fed);
    }
    return sample;
  }

  LowPass bass_{250};
  std::vector<Delay> diffusers_{Delay(149), Delay(211), Delay(379), Delay(563)};
  std::vector<Path> paths_;
};

}  // namespace

void add_reverb(Samples& sound, double seconds, double wet) {
  Room room(seconds);
  sound.resize(sound.size() + samples_in(seconds));
  for (double& sample : sound) sample += wet * room(sample);
}

}  // namespace latchkey::synth
