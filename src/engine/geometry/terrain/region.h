#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/fields.h"
#include "engine/geometry/mesh.h"

namespace tide {

// Points written as [x, z], which get `y`, or as [x, y, z].
std::vector<Vec3> ReadPoints(const std::vector<Data>& items, float y = 0);

// A patch of the map: the inside of an outline, or a band along a line.
class Region {
public:
    struct Place {
        float depth;   // Metres inside the border; negative outside.
        float height;  // Of the nearest point of the line.
    };

    // From `outline`, `circle`, `rect`, or `line` and `width`, with `smooth` and `rough`. Empty if there is none.
    static std::optional<Region> Read(Fields& fields);

    // Farther outside than `reach`, the depth is only known to be below -reach.
    Place Locate(Vec2 point, float reach = 0) const;
    bool Contains(Vec2 point) const { return Locate(point).depth >= 0; }
    // Points no more than `spacing` apart that lie `outset` beyond the border, with every corner among them.
    std::vector<Vec2> Contour(float outset, float spacing) const;
    // Only x and z matter.
    const Bounds& Extent() const { return mExtent; }

private:
    struct Segment {
        Vec2 from, run;
        float inverseLengthSquared;
        float height, climb;
    };

    Region(const std::vector<Vec3>& points, float halfWidth);

    std::vector<Segment> mSegments;
    float mHalfWidth;  // 0 for an outline.
    Bounds mExtent;
};

// Reads a map that holds a region and nothing else.
std::optional<Region> ReadRegion(const Data& data);

}  // namespace tide
