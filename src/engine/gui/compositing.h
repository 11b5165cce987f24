#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/render/image.h"

namespace tide {

using PixelCount = glm::ivec2;

inline PixelCount SizeOf(const Image& image) { return {image.width, image.height}; }

// Lays `source` over `page`; what falls outside is cut off.
void DrawOver(Image& page, const Image& source, PixelCount topLeft, Color tint = {});
// Each new column and row names the place in `source`, in pixels, that its middle shows.
Image Sample(const Image& source, std::span<const float> columns, std::span<const float> rows);
// A negative count mirrors that axis.
Image Resize(Image source, PixelCount count);

}  // namespace tide
