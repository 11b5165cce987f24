/*
 * Gathers shapes into one skinned mesh. Begin sets the bone's frame, the shape calls fill the base
 * builder, and Tie moves the result into the mesh with one set of weights per vertex. This repeats
 * for further bones until TakePart hands over the whole. Tie reads the side and frame that Begin
 * left, so shapes must be tied before the next Begin.
 */
#include "player/figure/skin_builder.h"

#include <glm/matrix.hpp>

#include "engine/geometry/noise.h"

namespace tide {
namespace {

constexpr float kLongestRow = 0.06f;
// A ring this near to a cut would only make slivers.
constexpr float kShortestRow = 0.01f;
constexpr float kInsideShade = 0.7f;

}  // namespace

// Needs at least two slices, with rising heights. Beyond the ends the end slice's shape is kept at
// the asked height. In the hand's palm, y = -0.06 lies 0.52 of the way from slice 1 to slice 2, so
// the spline is read at 1.52.
Slice Outline::At(float y) const {
    std::vector<Vec3> shapes;
    for (const Slice& slice : slices) shapes.emplace_back(slice.width, slice.depth, slice.forward);
    std::size_t below = 0;
    while (below + 2 < slices.size() && slices[below + 1].y < y) ++below;
    const float share = Clamp01((y - slices[below].y) / (slices[below + 1].y - slices[below].y));
    const Vec3 shape = Spline<Vec3>(shapes, float(below) + share);
    return {y, shape.x, shape.y, shape.z};
}

std::vector<float> Outline::RingHeights(const std::vector<float>& cuts, float detail) const {
    std::vector<float> heights = cuts;
    for (std::size_t i = 1; i < slices.size(); ++i) {
        // A gap of 0.1 at a detail of 1 gets two rows, and at 0.5 one.
        const int rows = int(std::ceil((slices[i].y - slices[i - 1].y) * detail / kLongestRow));
        for (int row = 0; row < rows; ++row) {
            const float y = Lerp(slices[i - 1].y, slices[i].y, float(row) / float(rows));
            const bool isClear =
                std::ranges::none_of(cuts, [y](float cut) { return std::abs(y - cut) < kShortestRow; });
            if (isClear && y > cuts.front() && y < cuts.back()) heights.push_back(y);
        }
    }
    // The cuts went in first, and Loft needs the heights to rise.
    std::ranges::sort(heights);
    return heights;
}

void SkinBuilder::Begin(Joint joint, Side side, const Mat4& place) {
    mSide = side;
    brush.frame = mSkeleton.Frame(joint, side) * place;
}

void SkinBuilder::Tie(Joint joint, const std::vector<HandOver>& handOvers) {
    const Mesh shapes = Build();
    // Offsets by the vertices of earlier ties, so it must run before the loop below adds new ones.
    for (std::uint32_t index : shapes.indices) mMesh.indices.push_back(index + std::uint32_t(mMesh.vertices.size()));
    const Mat4 toShape = glm::inverse(brush.frame);
    for (const Vertex& vertex : shapes.vertices) {
        const float y = TransformPoint(toShape, vertex.position).y;
        SkinWeights weights{.bones = {std::uint8_t(Skeleton::IndexOf(joint, mSide))}};
        int count = 1;
        for (const HandOver& next : handOvers) {
            const float share = SmoothStep(next.from, next.to, y) * next.share;
            if (share == 0) continue;
            // Scaling the earlier weights by what is left keeps their sum: two hand-overs of a
            // half give 0.25, 0.25 and 0.5.
            for (float& weight : weights.weights) weight *= 1 - share;
            // The earlier joints have nothing left here, so their slots are used again.
            if (share == 1) count = 0;
            weights.bones[count] = std::uint8_t(Skeleton::IndexOf(next.joint, mSide));
            weights.weights[count++] = share;
        }
        mWeights.push_back(weights);
        mMesh.vertices.push_back(vertex);
        mMesh.bounds.Include(vertex.position);
    }
}

void SkinBuilder::Loft(const std::vector<float>& heights, int sides, const std::function<Vec3(float, float)>& point,
                       const Paint& paint) {
    Rings(
        int(heights.size()) - 1, sides, [&](int ring, float angle) { return point(heights[ring], angle); },
        [&](float row, float angle) { return paint((heights[int(row)] + heights[int(row) + 1]) / 2, angle); });
}

void SkinBuilder::Loft(const Outline& outline, const std::vector<float>& cuts, int sides, const Paint& paint) {
    Loft(
        outline.RingHeights(cuts, brush.detail), sides, [&](float y, float angle) { return outline.At(y).At(angle); },
        paint);
}

// Ring 0 is a single point in the middle and ring 1 the hem, which makes a flat disc, darkened to
// look like the inside.
void SkinBuilder::CloseBelow(const Slice& hem, int sides, Vec3 color) {
    const auto point = [&](int ring, float angle) { return ring ? hem.At(angle) : Vec3(0, hem.y, hem.forward); };
    Rings(1, sides, point, Plain(color * kInsideShade));
}

void SkinBuilder::ForEachQuad(const std::function<void(std::span<Vertex>)>& visit) {
    const std::span<Vertex> vertices = Vertices();
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) visit(vertices.subspan(first, 4));
}

MeshPart SkinBuilder::TakePart(int material) {
    // Set before the mesh is moved out. The exchanges leave both stores empty, so the builder can
    // start another part. Shapes not yet tied are not included.
    mMesh.sections = {{.indexCount = std::uint32_t(mMesh.indices.size())}};
    return {.mesh = std::make_shared<Mesh>(std::exchange(mMesh, {})),
            .material = material,
            .weights = std::make_shared<std::vector<SkinWeights>>(std::exchange(mWeights, {}))};
}

}  // namespace tide
