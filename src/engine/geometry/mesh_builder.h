#pragma once

#include <functional>
#include <vector>

#include "engine/base/random.h"
#include "engine/geometry/mesh.h"

namespace tide {

// Poses to multiply together: Moved(p) * Turned(30, kUp) * Scaled(2).
Mat4 Moved(Vec3 offset);
Mat4 Turned(float angle, Vec3 axis);
Mat4 Scaled(Vec3 scale);
inline Mat4 Scaled(float scale) { return Scaled(Vec3(scale)); }

// A point on a tube's spine, with the two radii of the ellipse there. Without a depth it is a circle.
struct Knot {
    Vec3 position{};
    float width = 0;
    float depth = -1;
};

// All that lies behind it is kept.
struct CuttingPlane {
    Vec3 normal = kUp;  // Of unit length.
    float distance = 0;
};

// Those of a boulder of radius about 1.
std::vector<CuttingPlane> RockPlanes(Random& random, int facets);

// The colour of one quad of a round shape, so that stripes and hems stay crisp without a texture. `along` counts
// rows (a tube's knots), and `angle` runs in radians from -pi to pi, with 0 at the front.
using Paint = std::function<Vec3(float along, float angle)>;
Paint Plain(Vec3 color);

enum class Facets { Smooth, Flat };

// Puts a mesh together from shapes, each made about the origin and then placed and finished by the brush.
class MeshBuilder {
public:
    struct Brush {
        Mat4 frame{1};
        Finish material;
        float alpha = 1, moss = 0, grain = 0, glow = 0, sway = 0;  // See Vertex.
        float detail = 1;                                          // Below 1, shapes spend fewer triangles.
    };

    // Gives the brush back as it was when this goes out of scope.
    class Scope {
    public:
        explicit Scope(MeshBuilder& builder, const Mat4& place = Mat4(1));
        Scope(const Scope&) = delete;
        ~Scope() { mBuilder.brush = std::move(mSaved); }

    private:
        MeshBuilder& mBuilder;
        Brush mSaved;
    };

    Brush brush;
    Random random;  // Of chips, facets and whatever else is rough.

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec3 color, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // All so far, already placed: to recolour, bend or map the ones that a shape has just added.
    std::vector<Vertex>& Vertices() { return mVertices; }

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 color);
    // Flat and convex.
    void Polygon(const std::vector<Vec3>& corners, Vec3 color);
    // Two-sided, with a normal bent upward, so that it looks translucent.
    void Leaf(Vec3 a, Vec3 b, Vec3 c, Vec3 colorA, Vec3 colorB, Vec3 colorC);
    // A folded leaf that leaves `root` along `reach` and sags by `droop`.
    void Blade(Vec3 root, Vec3 reach, float width, float droop, int steps, Vec3 rootColor, Vec3 tipColor);

    // A closed sheet of rows + 1 rings. It faces outward if the rings rise and each runs as Around(angle) does.
    void Rings(int rows, int sides, const std::function<Vec3(int ring, float angle)>& point, const Paint& paint,
               Facets facets = Facets::Smooth);
    // An ellipse swept along the spline through the knots, in `steps` rows from one to the next. The ends are open.
    // `side` is the direction of the knots' width.
    void Tube(const std::vector<Knot>& knots, int steps, int sides, const Paint& paint, Vec3 side = kRight,
              Facets facets = Facets::Smooth);
    // A profile of (radius, height) pairs, from the bottom up, turned about y.
    void Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides, const Paint& paint,
               Facets facets = Facets::Flat);
    void Ball(Vec3 centre, Vec3 radii, Vec3 color, int rows = 6);

    // The convex solid that the planes leave, each face in the colour of its plane's index.
    void Hull(const Mat4& place, const std::vector<CuttingPlane>& planes, const std::function<Vec3(int)>& paint);
    // A box with lighter bevels, and `chips` corners knocked off.
    void Block(const Mat4& place, Vec3 halfSize, float bevel, Vec3 color, int chips = 0);
    // Of radius about 1.
    void Rock(const Mat4& place, Vec3 color, int facets = 22);

    // Joins equal vertices and leaves the builder empty.
    Mesh Build();

private:
    struct Batch {
        Finish material;
        std::vector<std::uint32_t> indices;
    };

    std::vector<std::uint32_t>& IndicesFor(const Finish& material);

    std::vector<Vertex> mVertices;
    std::vector<Batch> mBatches;
};

}  // namespace tide
