#pragma once

#include <vector>

#include "engine/render/image.h"

namespace tide {

// The levels of a mipmap below the picture, each half the size of the one above (rounded down) to a single pixel.
// Each pixel is what the software renderer's own filter makes, bit for bit, so they can be made on a worker thread in
// place of the driver's, which compiles shaders for it and runs on the drawing thread.
std::vector<Image> SmallerLevels(const Image& image);

}  // namespace tide
