#pragma once

#include <optional>
#include <vector>

#include "engine/render/image.h"

namespace tide {

// The levels of a mipmap below the picture, each half the size of the one above down to a single pixel. Each pixel
// mixes the pixels under it as the software renderer's own filter does, bit for bit, so they can be made on a worker
// thread in place of the driver's, which compiles shaders for it and runs on the drawing thread. Nothing for a picture
// with a level that filter would not halve evenly, a side of an odd length other than 1 or 3: the driver makes those.
std::optional<std::vector<Image>> SmallerLevels(const Image& image);

}  // namespace tide
