#pragma once

#include <map>
#include <mutex>
#include <string>

#include "kit/scene/attributes.h"
#include "runtime/text.h"

namespace latchkey::kit {

/// How a scene's text is set. It reaches the picture as paths, set once, so that drawing a picture
/// never needs a font.
class Lettering {
 public:
  /// The outlines of the texts that have been set, by text, font, alignment and spacing. Threads
  /// may share it.
  class Cache {
   public:
    const std::vector<PathStep>& outlines(const std::string& text, const TextStyle& style);

   private:
    std::mutex mutex_;
    std::map<std::tuple<std::string, std::string, TextStyle::Align, double>, std::vector<PathStep>>
        set_;
  };

  /// Takes over the attributes of font, anchor and spacing. Throws `BadValue`.
  void take(Attributes& attributes);
  /// Path data for a line of text whose anchor is at `at`, on its base line.
  std::string path(const std::string& text, Point at, Cache& cache) const;

 private:
  std::string family_ = "Cabin";
  int weight_ = 700;
  double size_ = 16, spacing_ = 0;
  TextStyle::Align align_ = TextStyle::Align::centre;
};

}  // namespace latchkey::kit
