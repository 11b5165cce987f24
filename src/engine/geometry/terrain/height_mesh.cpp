/*
 * Grows a triangle mesh over a rectangle one point at a time. Locate walks from triangle to
 * triangle towards a spot, Insert splits a triangle into three, and Improve flips edges outward
 * from the new point until ShouldFlip refuses. Neighbour links must stay mutual, since the walk
 * and the flips both follow them. Points are only appended, so a point's index lasts, but an
 * insert may leave a triangle's index naming a different triangle.
 */
#include "engine/geometry/terrain/height_mesh.h"

#include "engine/base/random.h"
#include "engine/geometry/noise.h"

namespace tide {
namespace {

using Exact = glm::dvec2;  // Products of differences of floats fit.

// Metres by which a flip may move a surface that is to keep its form.
constexpr double kUnnoticed = 0.02;

// Twice the area, and positive where the triangle faces up.
double Turn(Exact a, Exact b, Exact c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

// For a, b, c facing up, the sum is positive where the point lies within their circle. The margin
// makes four points on one circle count as outside, so a square's diagonal is not flipped to and
// fro.
bool InCircle(Exact a, Exact b, Exact c, Exact point) {
    const auto term = [&](Exact p, Exact q, Exact r) { return glm::dot(p - point, p - point) * Turn(point, q, r); };
    return term(a, b, c) + term(b, c, a) + term(c, a, b) > 1e-9;
}

}  // namespace

HeightMesh::HeightMesh(const std::array<Vec3, 4>& corners)
    : mPoints(corners.begin(), corners.end()), mTriangles{{{0, 1, 2}, {-1, 1, -1}}, {{0, 2, 3}, {-1, -1, 0}}} {}

HeightMesh::Spot HeightMesh::Locate(Vec2 point, int start) const {
    const Exact target = glm::clamp(point, Flat(mPoints[0]), Flat(mPoints[2]));
    Random order;  // A walk that always tried the edges in one order could go round in circles.
    for (int at = start;;) {
        const Triangle& triangle = mTriangles[at];
        const Exact a = Flat(mPoints[triangle.corners[0]]), b = Flat(mPoints[triangle.corners[1]]);
        const Exact c = Flat(mPoints[triangle.corners[2]]);
        const glm::dvec3 areas{Turn(target, b, c), Turn(target, c, a), Turn(target, a, b)};
        int next = -1;
        // Each area belongs to the corner it leaves out, so a negative one means the target lies
        // across that corner's edge. A border edge gives -1, and the remaining edges are still
        // tried.
        for (int i = 0, first = order.Int(0, 3); i < 3; ++i) {
            if (next < 0 && areas[(first + i) % 3] < 0) next = triangle.neighbours[(first + i) % 3];
        }
        // The lower limit avoids dividing by zero in a triangle with no area, such as a point
        // inserted on the border leaves there.
        if (next < 0) return {at, Vec3(areas / std::max(areas.x + areas.y + areas.z, 1e-30))};
        at = next;
    }
}

float HeightMesh::HeightAt(const Spot& spot) const {
    return Blend(spot, [&](int point) { return mPoints[point].y; });
}

Vec3 HeightMesh::AreaNormal(int triangle) const {
    const auto [a, b, c] = mTriangles[triangle].corners;
    return glm::cross(mPoints[b] - mPoints[a], mPoints[c] - mPoints[a]);
}

float HeightMesh::Clearance(Vec2 point, int triangle) const {
    const auto [first, second, third] = mTriangles[triangle].neighbours;
    float nearest = 1e12f;
    for (int near : {triangle, first, second, third}) {
        if (near < 0) continue;
        for (int corner : mTriangles[near].corners) {
            const Vec2 gap = Flat(mPoints[corner]) - point;
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
    return std::sqrt(nearest);
}

void HeightMesh::Relink(int triangle, int from, int to) {
    if (triangle >= 0) std::ranges::replace(mTriangles[triangle].neighbours, from, to);
}

void HeightMesh::Insert(Vec3 point, int triangle, bool keepForm) {
    // A copy, because the first part overwrites this slot and the resize may move the array.
    const Triangle old = mTriangles[triangle];
    const int added = int(mPoints.size());
    const int parts[] = {triangle, int(mTriangles.size()), int(mTriangles.size()) + 1};
    mPoints.push_back(point);
    mTriangles.resize(mTriangles.size() + 2);
    for (int i = 0; i < 3; ++i) {
        const int next = (i + 1) % 3, last = (i + 2) % 3;
        // The new point is corner 0 of each part, which puts the old outer edge at neighbours[0],
        // the one that Improve tests.
        mTriangles[parts[i]] = {{added, old.corners[next], old.corners[last]},
                                {old.neighbours[i], parts[next], parts[last]}};
        Relink(old.neighbours[i], triangle, parts[i]);
    }
    for (int part : parts) Improve(part, keepForm);
}

// Both new triangles must face up, which rules out a four-cornered shape with a dent. With first +
// second at 2, keepForm allows a flip only while the product stays under 0.04.
bool HeightMesh::ShouldFlip(int point, int left, int right, int opposite, bool keepForm) const {
    const Vec3 p = mPoints[point], a = mPoints[left], b = mPoints[right], q = mPoints[opposite];
    const double first = Turn(Flat(p), Flat(a), Flat(q)), second = Turn(Flat(p), Flat(q), Flat(b));
    if (first <= 0 || second <= 0 || !InCircle(Flat(p), Flat(a), Flat(b), Flat(q))) return false;
    // The volume between the two ways, over their area, is how far apart they are where the diagonals cross.
    return !keepForm || std::abs(glm::dot(glm::cross(a - p, b - p), q - p)) < kUnnoticed * (first + second);
}

void HeightMesh::Improve(int triangle, bool keepForm) {
    const Triangle near = mTriangles[triangle];
    const int other = near.neighbours[0];
    if (other < 0) return;
    const Triangle far = mTriangles[other];
    const int tip = int(std::ranges::find(far.neighbours, triangle) - far.neighbours.begin());
    const auto [point, left, right] = near.corners;
    const int opposite = far.corners[tip];
    if (!ShouldFlip(point, left, right, opposite, keepForm)) return;

    const int beyondLeft = far.neighbours[(tip + 1) % 3], beyondRight = far.neighbours[(tip + 2) % 3];
    mTriangles[triangle] = {{point, left, opposite}, {beyondLeft, other, near.neighbours[2]}};
    mTriangles[other] = {{point, opposite, right}, {beyondRight, near.neighbours[1], triangle}};
    Relink(beyondLeft, other, triangle);
    Relink(near.neighbours[1], triangle, other);
    // Both halves still have the point as corner 0 and a new outer edge across from it, so the
    // same test carries on outwards.
    Improve(triangle, keepForm);
    Improve(other, keepForm);
}

}  // namespace tide
