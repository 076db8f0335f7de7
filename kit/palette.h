#pragma once

#include <map>
#include <string>

#include "kit/table.h"

namespace latchkey::kit {

/// The colours of the materials that props name. Any material or colour followed by "-dark" or
/// "-light", once or more, is a shade of it, unless the palette gives that name a colour itself.
class Palette {
 public:
  /// Adds the table's materials, in place of any of the same name.
  void add(const Table& materials);
  /// As "#rrggbb". Throws `BadValue` if `paint` is neither a material nor a colour.
  std::string colour(std::string_view paint) const;

 private:
  unsigned resolve(std::string_view paint) const;

  std::map<std::string, unsigned, std::less<>> materials_;
};

}  // namespace latchkey::kit
