#pragma once

#include <string_view>

#include "kit/scene/attributes.h"

/// Where SVG shapes draw. A scene needs this to leave out what the camera does not see, long before
/// anything is rasterised. These throw `BadValue`.
namespace latchkey::kit {

Matrix parse_transform(std::string_view text);

/// A box that holds the shape's outline, which may have no width or no height.
Rect shape_extent(std::string_view tag, const Attributes& attributes);

}  // namespace latchkey::kit
