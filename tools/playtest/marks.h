#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/render/view.h"

namespace tide {

// What a hint's picture points out. Marks stand in the world, so they stay on their subject when the camera changes.
struct Mark {
    enum class Kind {
        Ring,    // Round the one point, `value` metres in radius.
        Arrow,   // Through all the points.
        Number,  // The digits of `value` on a disc at the one point.
    };

    Kind kind;
    std::vector<Vec3> points;
    float value = 0;
};

void DrawMarks(Image& picture, const View& view, const std::vector<Mark>& marks);

}  // namespace tide
