/*
 * Turns outlines, circles, rects and lines from data into one form, a chain of straight segments,
 * and measures against it. Region::Read collects the points, smooths or roughens them and closes
 * an area by repeating its first point. The half width tells the two sorts apart: 0 means an
 * enclosed area, and more means a band around an open line. Locate gives the signed depth of a
 * spot, and Contour relies on it to sort out which of its candidate points lie on the wanted line.
 */
#include "engine/geometry/terrain/region.h"

#include "engine/geometry/noise.h"

namespace tide {
namespace {

constexpr float kCurveSpacing = 2;
constexpr float kRoughSpacing = 1.4f;

// The circle is x, z and radius. A radius of 4 gives 20 points, and the limits keep a small circle
// round and a large one cheap: a radius of 2 gets 12 and one of 10 gets 48.
std::vector<Vec3> CirclePoints(Vec3 circle) {
    const int count = std::clamp(int(circle.z * kTau / 1.2f), 12, 48);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) points.push_back(Vec3(circle.x, 0, circle.y) + Around(kTau * i / count) * circle.z);
    return points;
}

// The rect is its centre's x and z, then its full size along each, turned about the centre.
std::vector<Vec3> RectPoints(Vec4 rect, float yaw) {
    std::vector<Vec3> points;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        points.push_back(Vec3(rect.x, 0, rect.y) +
                         AroundAxis(yaw, kUp) * Raised(corner * Vec2(rect.z, rect.w) / 2.0f, 0));
    }
    return points;
}

// Cuts an outline into short pieces and shakes them sideways, as a rocky edge runs.
std::vector<Vec3> Roughened(const std::vector<Vec3>& points, float by) {
    std::vector<Vec3> rough;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point runs on to the first, so the outline must not have been closed yet.
        const Vec3 from = points[i], run = points[(i + 1) % points.size()] - from;
        // A run of 5 becomes 4 pieces of 1.25. A short run still gives one, which keeps its
        // corner.
        const int pieces = std::max(1, int(glm::length(run) / kRoughSpacing + 0.5f));
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec3 point = from + run * (float(piece) / pieces);
            rough.push_back(point + Normalized(glm::cross(run, kUp)) * ((ValueNoise(Flat(point) * 1.7f) * 2 - 1) * by));
        }
    }
    return rough;
}

// The smooth curve through the points. Heights change evenly from one to the next.
std::vector<Vec3> Rounded(const std::vector<Vec3>& points, bool closed) {
    const int count = int(points.size());
    if (count < 3) return points;
    // A closed outline wraps round, while an open line repeats its end point as the missing
    // neighbour.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 from = at(i), to = at(i + 1);
        const float length = glm::distance(from, to);
        // A far neighbour is drawn in, or the curve would overshoot a short piece into a loop.
        const auto near = [&](Vec3 end, Vec3 beyond) {
            // The neighbour ends up at most 1.5 lengths away: for a piece of 2 and a neighbour at
            // 12, the factor is 0.25, which brings it to 3.
            return glm::mix(end, beyond, std::min(1.0f, 1.5f * length / (glm::distance(end, beyond) + 1e-6f)));
        };
        const int pieces = std::clamp(int(length / kCurveSpacing + 0.5f), 3, 10);
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = float(piece) / pieces;
            const Vec2 point = Flat(CatmullRom(near(from, at(i - 1)), from, to, near(to, at(i + 2)), t));
            const float made = glm::distance(point, Flat(from)), left = glm::distance(point, Flat(to));
            // The height follows the share of the way covered on the map, so it stays between
            // those of the two ends.
            curve.push_back(Raised(point, Lerp(from.y, to.y, made / (made + left + 1e-6f))));
        }
    }
    // Each piece stops short of its end point, which the next one supplies. Only an open line's
    // last point has no next piece.
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace

// An item of three numbers brings its own height, and one of two, [x, z], gets y.
std::vector<Vec3> ReadPoints(const std::vector<Data>& items, float y) {
    std::vector<Vec3> points;
    for (const Data& item : items) {
        points.push_back(item.Items().size() == 3 ? ReadAs<Vec3>(item) : Raised(ReadAs<Vec2>(item), y));
    }
    return points;
}

// Where the data gives several shapes, the first of line, outline, circle and rect counts. Without
// points the result is empty, and reporting that is left to the caller.
std::optional<Region> Region::Read(Fields& fields) {
    const bool smooth = fields.Get("smooth", true);
    if (fields["line"]) {
        const std::vector<Vec3> points = ReadPoints(fields.List<Data>("line", 2));
        const float width = fields.Length("width", 2);
        if (points.empty()) return {};
        return Region(smooth ? Rounded(points, false) : points, width / 2);
    }
    std::vector<Vec3> points;
    if (fields["outline"]) {
        points = ReadPoints(fields.List<Data>("outline", 3));
        if (smooth) points = Rounded(points, true);
    } else if (fields["circle"]) {
        points = CirclePoints(fields.Get("circle", Vec3(0, 0, 1)));
    } else if (fields["rect"]) {
        points = RectPoints(fields.Get("rect", Vec4(0, 0, 1, 1)), fields.Number("yaw", 0));
    }
    // Comes after the smoothing, which would otherwise round the roughness off. A line has
    // returned by now and takes none.
    if (const float rough = fields.Number("rough", 0); rough > 0) points = Roughened(points, rough);
    if (points.empty()) return {};
    points.push_back(points.front());
    return Region(points, 0);
}

// Missing data is no error and gives no region, but data without a shape is reported.
std::optional<Region> ReadRegion(const Data& data) {
    if (!data) return {};
    Fields fields(data, "A region");
    std::optional<Region> region = Region::Read(fields);
    if (!region) data.Error("a region needs an outline, a circle, a rect or a line");
    return region;
}

Region::Region(const std::vector<Vec3>& points, float halfWidth) : mHalfWidth(halfWidth) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        mExtent.Include(points[i] - halfWidth);
        mExtent.Include(points[i] + halfWidth);
        const Vec3 run = i + 1 < points.size() ? points[i + 1] - points[i] : Vec3{};
        const float lengthSquared = glm::dot(Flat(run), Flat(run));
        // Points that coincide on the map make no segment, which keeps the inverse finite and lets
        // Contour normalize each run.
        if (lengthSquared > 0) mSegments.push_back({Flat(points[i]), Flat(run), 1 / lengthSquared, points[i].y, run.y});
    }
}

Region::Place Region::Locate(Vec2 point, float reach) const {
    const Vec2 beyond = glm::max(Flat(mExtent.min) - point, point - Flat(mExtent.max));
    // Far from the box, the distance to the box stands in for the real one, which is never less.
    // Beyond the reach, then, the depth is only good for telling that the spot is too far, and the
    // height is 0.
    if (std::max(beyond.x, beyond.y) > reach) return {-std::max(beyond.x, beyond.y), 0};

    float nearest = 1e12f, height = 0;
    bool inside = false;
    for (std::size_t i = 0; i < mSegments.size(); ++i) {
        const Segment& segment = mSegments[i];
        const Vec2 offset = point - segment.from;
        const float along = Clamp01(glm::dot(offset, segment.run) * segment.inverseLengthSquared);
        const Vec2 gap = offset - segment.run * along;
        if (glm::dot(gap, gap) < nearest) {
            nearest = glm::dot(gap, gap);
            height = segment.height + segment.climb * along;
        }
        // Taken from the next segment's start, because from + run may differ from it by a rounding
        // error, and a ray through the corner could then be counted twice or missed.
        const float endY = mSegments[i + 1 == mSegments.size() ? 0 : i + 1].from.y;
        if ((segment.from.y > point.y) != (endY > point.y)) {
            // Each crossing to the right of the point switches between outside and inside. The
            // ends lie on different sides of the point's y, so the divisor is not 0.
            inside ^= offset.x < segment.run.x * offset.y / (endY - segment.from.y);
        }
    }
    const float distance = std::sqrt(nearest);
    return {mHalfWidth > 0 ? mHalfWidth - distance : inside ? distance : -distance, height};
}

std::vector<Vec2> Region::Contour(float outset, float spacing) const {
    const float reach = mHalfWidth + outset;
    std::vector<Vec2> points;
    // Candidates go to both sides of every segment; those that another part of the border is nearer to are dropped.
    const auto offer = [&](Vec2 centre, Vec2 direction) {
        for (float side : {1.0f, -1.0f}) {
            const Vec2 point = centre + direction * (reach * side);
            // Wanted points have a depth of -outset. Where Locate falls back on the box, its depth
            // misses that by more than 1, so a rough distance cannot pass for a match.
            if (std::abs(Locate(point, outset + 1).depth + outset) < 0.002f) points.push_back(point);
            if (reach == 0) break;
        }
    };
    const auto across = [](const Segment& segment) { return glm::normalize(Vec2(segment.run.y, -segment.run.x)); };
    const auto cap = [&](Vec2 centre, const Segment& segment) {
        // With both sides these make eight directions, 45 degrees apart. Those that fall within
        // the line are dropped by the depth test.
        for (float angle : {0.0f, 45.0f, 90.0f, 135.0f}) {
            offer(centre, across(segment) * CosDegrees(angle) + glm::normalize(segment.run) * SinDegrees(angle));
        }
    };
    for (std::size_t i = 0; i < mSegments.size(); ++i) {
        const Segment &segment = mSegments[i], &before = mSegments[(i + mSegments.size() - 1) % mSegments.size()];
        // Two unit vectors added: the length is 2 on a straight run and nears 0 at a hairpin,
        // where there is no direction to use.
        const Vec2 bisector = across(before) + across(segment);
        if (i == 0 && mHalfWidth > 0) {
            cap(segment.from, segment);
            cap(mSegments.back().from + mSegments.back().run, mSegments.back());
        } else if (const float length = glm::length(bisector); length > 0.1f) {
            offer(segment.from, bisector / length);
            // In a right-angled bend the bisector is 1.41 long and the factor is 1, so this point
            // lies 1.41 times the reach from the corner. With no bend or no reach both offers
            // coincide, so the result can repeat a point.
            offer(segment.from, bisector * (2 / (length * length)));  // The mitre, on the inside of a bend.
        }
        // A run of 5 at a spacing of 1.6 is cut into 4, giving 3 points between the corners, which
        // were offered above.
        const int pieces = int(std::ceil(glm::length(segment.run) / spacing));
        for (int piece = 1; piece < pieces; ++piece)
            offer(segment.from + segment.run * (float(piece) / pieces), across(segment));
    }
    return points;
}

}  // namespace tide
