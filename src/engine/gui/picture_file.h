#pragma once

#include <optional>
#include <string_view>

#include "engine/gui/compositing.h"

// The contents of SVG, PNG and JPEG files.
namespace tide {

bool IsBitmap(std::string_view contents);
// An SVG's viewBox or a bitmap's pixels, read from the header alone. Nothing if the file is neither.
std::optional<Vec2> PictureSize(std::string_view contents);
// Stretched to exactly that many pixels. Empty if the file is broken.
Image RasterisePicture(std::string_view contents, PixelCount count);

}  // namespace tide
