/*
 * Builds the surface of open water and of pools as triangles in world space. For open water, a
 * Waterline first gathers how far the nodes near the centre lie from scenery; MapShores adds the
 * depth of the ground, and DryCount sums up which nodes are land. From these OpenWaterBuilder
 * splits a quadtree, then joins its leaves into one mesh, leaving out those that are dry. All of
 * them count in the same integer grid of nodes, kSpacing apart, so that a node names the same
 * point for each. Trace has to be done before the surface is built, since the gaps are copied into
 * the map.
 */
#include "engine/render/water_mesh.h"

#include <unordered_set>

#include "engine/base/jobs.h"
#include "engine/geometry/noise.h"
#include "engine/render/bounds.h"

namespace tide {
namespace {

using Node = glm::ivec2;

constexpr float kSpacing = ShoreSquare::kSpacing;
constexpr int kHorizonNodes = 2048;  // From the centre.
constexpr int kShoreNodes = 8;       // Across the largest cell that may be partly dry: its share of land is hidden.
// A node counts as dry only where the ground stands more than 15 cm above the water, so the
// surface runs on a little under the shore.
constexpr float kDryDepth = -0.15f;
constexpr float kWaveCell = 1.5f;        // Metres at the centre,
constexpr float kWaveCellGrowth = 0.1f;  // and more for each metre from it.

// Each coordinate goes through 32 unsigned bits first: a negative y would otherwise spread its
// sign over the half that holds x.
std::uint64_t KeyOf(Node node) { return std::uint64_t(std::uint32_t(node.x)) << 32 | std::uint32_t(node.y); }
Vec2 PointOf(Node node) { return Vec2(node) * kSpacing; }

// Comes last, as the bounds and the section's count are taken from the finished vertices and
// indices.
void FinishSurface(Mesh& mesh) {
    for (const Vertex& vertex : mesh.vertices) mesh.bounds.Include(vertex.position);
    mesh.sections = {{{.twoSided = true}, 0, std::uint32_t(mesh.indices.size())}};
}

// The ground is asked first at every fourth node. Between four that agree on deep water or on dry land, nothing
// shows in the water, and between four of one depth lies a level bed, such as the floor beyond an island's reach: the
// rest is blended from them. Elsewhere every node is asked.
ShoreMap MapShores(Vec3 centre, const DepthAt& depthAt, const Waterline& waterline) {
    constexpr int kProbeStep = 4;
    constexpr float kPlainDeep = 5.5f, kPlainDry = -1;  // Beyond the deepest colour, and the foam.
    constexpr int kRowsInJob = 32;                      // Of some 500.
    // So the last row and column are probes too: 260 m at 0.5 m are 520 steps, which gives 521
    // nodes and 130 whole blocks a side.
    static_assert(int(2 * ShoreSquare::kRange / kSpacing) % kProbeStep == 0);

    ShoreMap map{ShoreSquare(centre), {}};
    const ShoreSquare& square = map.square;
    const int size = square.size, blocks = (size - 1) / kProbeStep;
    map.samples.resize(std::size_t(size) * size);
    const auto at = [&](int x, int y) -> Vec2& { return map.samples[std::size_t(y) * size + x]; };
    const auto ask = [&](int x, int y) { at(x, y).x = depthAt(PointOf(square.low + Node(x, y))); };
    // Runs `row` for every `step`th row, shared out among jobs. Each job writes only to its own
    // rows, but depthAt is called from several jobs, so it must bear that. With a step of 4 a job
    // spans 128 rows and still handles 32.
    const auto inRows = [&](int step, const std::function<void(int y)>& row) {
        Jobs jobs;
        for (int first = 0; first < size; first += kRowsInJob * step) {
            jobs.Add([&, first] {
                for (int y = first; y < std::min(first + kRowsInJob * step, size); y += step) row(y);
            });
        }
        jobs.Run();
    };

    inRows(kProbeStep, [&](int y) {
        for (int x = 0; x < size; x += kProbeStep) ask(x, y);
    });
    std::vector<char> plain(std::size_t(blocks) * blocks);
    for (int by = 0; by < blocks; ++by) {
        for (int bx = 0; bx < blocks; ++bx) {
            const auto probe = [&](int i) { return at((bx + i % 2) * kProbeStep, (by + i / 2) * kProbeStep).x; };
            const auto [least, most] = std::minmax({probe(0), probe(1), probe(2), probe(3)});
            plain[std::size_t(by) * blocks + bx] = least > kPlainDeep || most < kPlainDry || least == most;
        }
    }
    // A node on the edge of two blocks, or the corner of four, is asked if any of them is not plain.
    const auto blocksOf = [&](int i) {
        // The first and last block that touch node i along one axis. Node 9 lies in block 2 alone,
        // node 8 between blocks 1 and 2. Node 520, the last, would fall in block 130, which does
        // not exist, and is held to 129.
        const int block = std::min(i / kProbeStep, blocks - 1);
        return std::pair(i % kProbeStep == 0 && i > 0 ? block - (i < size - 1) : block, block);
    };
    inRows(1, [&](int y) {
        const auto [lowY, highY] = blocksOf(y);
        for (int x = 0; x < size; ++x) {
            at(x, y).y = waterline.GapAt(square.low + Node(x, y));
            // The probes have their depth already. They must not be written again here, as other
            // jobs may be reading them for their blends.
            if (x % kProbeStep == 0 && y % kProbeStep == 0) continue;
            const auto [lowX, highX] = blocksOf(x);
            bool isPlain = true;
            for (int by = lowY; by <= highY; ++by) {
                for (int bx = lowX; bx <= highX; ++bx) isPlain &= plain[std::size_t(by) * blocks + bx] != 0;
            }
            if (!isPlain) {
                ask(x, y);
                continue;
            }
            // Blends from the four probes of the higher block: x = 9 has its probes at 8 and 12
            // and a share of 1/4. On an edge between blocks the share is 0, so the lower block
            // would give the same.
            const Node block(highX, highY), probe = block * kProbeStep;
            const Vec2 share = Vec2(Node(x, y) - probe) / float(kProbeStep);
            const float low = glm::mix(at(probe.x, probe.y).x, at(probe.x + kProbeStep, probe.y).x, share.x);
            const float high = glm::mix(at(probe.x, probe.y + kProbeStep).x,
                                        at(probe.x + kProbeStep, probe.y + kProbeStep).x, share.x);
            at(x, y).x = glm::mix(low, high, share.y);
        }
    });
    return map;
}

// How many of the map's nodes in any rectangle are dry, at once.
class DryCount {
public:
    explicit DryCount(const ShoreMap& map)
        : mSquare(map.square), mSums(std::size_t(mSquare.size + 1) * (mSquare.size + 1)) {
        const int size = mSquare.size;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int dry = map.samples[std::size_t(y) * size + x].x < kDryDepth;
                // Sum(x, y) counts the dry nodes in the columns before x and the rows before y.
                // Row 0 and column 0 stay 0, which spares the edges a special case. The last term
                // takes off what the two before it both counted.
                Sum(x + 1, y + 1) = dry + Sum(x, y + 1) + Sum(x + 1, y) - Sum(x, y);
            }
        }
    }

    // Of the `across` by `across` nodes from `low` that the map holds: how many there are, and how many are dry.
    std::pair<int, int> In(Node low, int across) const {
        // Both corners are held to the map, so a rectangle that lies outside it has no extent and
        // gives 0 and 0.
        const Node from = glm::clamp(low - mSquare.low, 0, mSquare.size);
        const Node to = glm::clamp(low + across - mSquare.low, 0, mSquare.size);
        const Node extent = to - from;
        return {extent.x * extent.y, Sum(to.x, to.y) - Sum(from.x, to.y) - Sum(to.x, from.y) + Sum(from.x, from.y)};
    }

private:
    int& Sum(int x, int y) { return mSums[std::size_t(y) * (mSquare.size + 1) + x]; }
    int Sum(int x, int y) const { return mSums[std::size_t(y) * (mSquare.size + 1) + x]; }

    ShoreSquare mSquare;
    std::vector<int> mSums;
};

// A quadtree whose cells are split where they are partly dry, or too coarse for the waves.
class OpenWaterBuilder {
public:
    OpenWaterBuilder(Vec3 centre, const DepthAt& depthAt, const Waterline& waterline, bool rolling)
        : mCentre(centre),
          mDepthAt(depthAt),
          mRolling(rolling),
          mShores(MapShores(centre, depthAt, waterline)),
          mDry(mShores) {}

    // Can be called once, as it moves the mesh and the map out. The corners of all leaves must be
    // known before the first is triangulated, or an edge would miss the corners of smaller
    // neighbours.
    WaterSurface Build() {
        // The first cell is 4096 nodes wide and reaches 1024 m each way. A power of two can be
        // halved down to a single step without a remainder.
        Divide({Node(Flat(mCentre) / kSpacing) - kHorizonNodes, kHorizonNodes * 2});
        for (const Cell& cell : mLeaves) {
            for (int i = 0; i < 4; ++i) mCorners.insert(KeyOf(cell.Corner(i)));
        }
        for (const Cell& cell : mLeaves) Triangulate(cell);
        FinishSurface(mMesh);
        return {std::move(mMesh), std::move(mShores)};
    }

private:
    struct Cell {
        Node low;
        int size;

        // Goes round the cell: low, then along z, then the far corner, then along x. Corner 4 is
        // corner 0 again, which closes the loop in Triangulate. The triangles take their winding
        // from this order.
        Node Corner(int i) const { return low + Node(i % 4 >= 2, i % 4 == 1 || i % 4 == 2) * size; }
        Node Middle() const { return low + size / 2; }
    };

    // Holds depth in x and gap in y. Beyond the map each node's depth is asked once and
    // remembered, and no rock is taken to be near.
    Vec2 SampleAt(Node node) {
        if (mShores.square.Contains(node)) return mShores.samples[mShores.square.IndexOf(node)];
        const auto [entry, fresh] = mSamples.try_emplace(KeyOf(node));
        if (fresh) entry->second = {mDepthAt(PointOf(node)), Waterline::kReach};
        return entry->second;
    }

    void Divide(const Cell& cell) {
        // The point of the cell nearest to the centre; the cell around the centre has a distance
        // of 0.
        const Vec2 nearest = glm::clamp(Flat(mCentre), PointOf(cell.Corner(0)), PointOf(cell.Corner(2)));
        const float distance = glm::distance(nearest, Flat(mCentre));
        const bool divisible = cell.size > 1 && distance < ShoreSquare::kRange;
        // At 35 m from the centre a cell may be 1.5 + 3.5 = 5 m wide: one of 8 nodes, 4 m, is left
        // whole, and one of 16 is split.
        const bool forWaves = mRolling && cell.size * kSpacing > kWaveCell + distance * kWaveCellGrowth;
        // One node more than the size, to count those on the far edges too.
        const bool forLand = cell.size > kShoreNodes && mDry.In(cell.low, cell.size + 1).second > 0;
        if (!divisible || !(forWaves || forLand)) return mLeaves.push_back(cell);
        const Cell quarter{cell.low, cell.size / 2};
        // The corners of the low quarter are also the low corners of the four quarters.
        for (int i = 0; i < 4; ++i) Divide({quarter.Corner(i), quarter.size});
    }

    // Within the map, by all of its nodes; beyond it, by those of its rim.
    bool IsDry(const Cell& cell, std::span<const Node> rim) {
        const int across = cell.size + 1;
        // Only a cell that lies wholly in the map has as many nodes there as its square; its count
        // then needs no further sampling.
        if (const auto [nodes, dry] = mDry.In(cell.low, across); nodes == across * across) return dry == nodes;
        return std::ranges::all_of(rim, [&](Node node) { return SampleAt(node).x < kDryDepth; });
    }

    // The nodes from `from` up to but without `to` at which smaller neighbours have corners.
    void WalkEdge(Node from, Node to) {
        const Node middle = (from + to) / 2;
        // Smaller neighbours put a corner on the middle of a shared edge, so if none is there the
        // edge is whole. An edge of one step has no middle: the division rounds towards zero, to
        // one of its ends.
        if (middle == from || middle == to || !mCorners.contains(KeyOf(middle))) return mRim.push_back(from);
        WalkEdge(from, middle);
        WalkEdge(middle, to);
    }

    // A cell with no corners along its edges becomes two triangles. Otherwise it becomes a fan
    // from its middle to every node of the rim, so it shares each vertex with its smaller
    // neighbours; two plain triangles would leave cracks there once the waves move the vertices.
    void Triangulate(const Cell& cell) {
        mRim.clear();
        for (int i = 0; i < 4; ++i) WalkEdge(cell.Corner(i), cell.Corner(i + 1));
        if (IsDry(cell, mRim)) return;
        if (mRim.size() == 4) {
            for (int i : {0, 1, 2, 0, 2, 3}) AddIndex(mRim[i]);
            return;
        }
        for (std::size_t i = 0; i < mRim.size(); ++i) {
            for (Node node : {cell.Middle(), mRim[i], mRim[(i + 1) % mRim.size()]}) AddIndex(node);
        }
    }

    void AddIndex(Node node) {
        // The index offered is the number of vertices so far, which is the place a new one takes.
        // A node met before keeps its index, so cells share their vertices.
        const auto [entry, fresh] = mIndices.try_emplace(KeyOf(node), mMesh.vertices.size());
        if (fresh) mMesh.vertices.push_back({.position = Raised(PointOf(node), mCentre.y), .uv = SampleAt(node)});
        mMesh.indices.push_back(entry->second);
    }

    Vec3 mCentre;
    // Only a reference: the function has to outlive the builder.
    const DepthAt& mDepthAt;
    bool mRolling;
    // Must stay declared before mDry, which is built from it.
    ShoreMap mShores;
    DryCount mDry;

    std::unordered_map<std::uint64_t, Vec2> mSamples;
    std::vector<Cell> mLeaves;
    std::unordered_set<std::uint64_t> mCorners;
    std::unordered_map<std::uint64_t, std::uint32_t> mIndices;
    std::vector<Node> mRim;
    Mesh mMesh;
};

}  // namespace

// The first node is rounded down on a grid that is fixed to the world, so nodes lie at whole
// multiples of kSpacing wherever the centre is.
ShoreSquare::ShoreSquare(Vec3 centre)
    : low(glm::floor((Flat(centre) - kRange) / kSpacing)), size(int(std::ceil(2 * kRange / kSpacing)) + 1) {}

Waterline::Waterline(Vec3 centre)
    : mLevel(centre.y), mSquare(centre), mNodes(std::size_t(mSquare.size) * mSquare.size) {}

void Waterline::Trace(const Mesh& mesh, const Mat4& toWorld) {
    const Bounds bounds = Transformed(mesh.bounds, toWorld);
    // Wider than the square by kReach, since a rock just outside still counts for the nodes along
    // the rim.
    const Vec2 low = PointOf(mSquare.low) - kReach, high = PointOf(mSquare.low + mSquare.size - 1) + kReach;
    if (bounds.min.y > mLevel || bounds.max.y < mLevel || glm::any(glm::lessThan(Flat(bounds.max), low)) ||
        glm::any(glm::greaterThan(Flat(bounds.min), high)))
        return;
    for (const Mesh::Section& section : mesh.sections) {
        if (section.material.shading != Shading::Lit || section.material.twoSided) continue;
        const auto corner = [&](std::uint32_t i) {
            return TransformPoint(toWorld, mesh.vertices[mesh.indices[section.firstIndex + i]].position);
        };
        for (std::uint32_t i = 0; i < section.indexCount; i += 3)
            TraceTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
}

// Cuts the triangle at the water's level. A corner right at the level counts as above it, so
// either none or two of the edges cross and `ends` cannot overflow. With heights of -1, 1 and 3
// and the level at 0, the first edge is cut at 1/2 and the last, from 3 to -1, at 3/4.
void Waterline::TraceTriangle(Vec3 a, Vec3 b, Vec3 c) {
    std::array<Vec2, 2> ends{};
    int found = 0;
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        if ((from.y < mLevel) == (to.y < mLevel)) continue;
        ends[found++] = Flat(glm::mix(from, to, (mLevel - from.y) / (to.y - from.y)));
    }
    // The normal without its height; which side is outside thus follows from the winding of the
    // triangle.
    const Vec2 outward = Flat(glm::cross(b - a, c - a));
    // A triangle that only touches the level with a corner gives two equal ends, and Stamp would
    // divide by their distance of 0. Nor can an outward of 0 be normalized.
    if (ends[0] != ends[1] && outward != Vec2(0)) Stamp(ends[0], ends[1], glm::normalize(outward));
}

// Offers the segment to the nodes within kReach of it, each of which keeps the best it has been
// offered. Held to the square, the range may be empty, and then nothing is done.
void Waterline::Stamp(Vec2 from, Vec2 to, Vec2 outward) {
    const Node low = glm::max(Node(glm::ceil((glm::min(from, to) - kReach) / kSpacing)), mSquare.low);
    const Node high =
        glm::min(Node(glm::floor((glm::max(from, to) + kReach) / kSpacing)), mSquare.low + mSquare.size - 1);
    const Vec2 along = to - from;
    for (Node node = low; node.y <= high.y; ++node.y) {
        for (node.x = low.x; node.x <= high.x; ++node.x) {
            const Vec2 offset = PointOf(node) - from;
            // From the nearest point of the segment, not of its endless line, to the node.
            const Vec2 away = offset - along * Clamp01(glm::dot(offset, along) / glm::dot(along, along));
            const float distance = glm::length(away), side = glm::dot(away, outward);
            if (distance >= kReach) continue;
            // Two edges are equally near beyond their corner: the one that faces the node knows its side.
            const float rank = distance - std::abs(side) * 0.01f;
            Nearest& nearest = mNodes[mSquare.IndexOf(node)];
            if (rank < nearest.rank) nearest = {rank, std::copysign(distance, side)};
        }
    }
}

float Waterline::GapAt(Node node) const { return mSquare.Contains(node) ? mNodes[mSquare.IndexOf(node)].gap : kReach; }

WaterSurface BuildOpenWater(Vec3 centre, const DepthAt& depthAt, const Waterline& waterline, bool rolling) {
    return OpenWaterBuilder(centre, depthAt, waterline, rolling).Build();
}

WaterSurface BuildPoolWater(const Mat4& frame, Vec2 size, const DepthAt& depthAt) {
    constexpr int kFewestCells = 10, kMostCells = 32;
    // A pool of 8 by 3 m would have 16 by 6 cells and gets 16 by 10.
    const Node cells = glm::clamp(Node(size / kSpacing), kFewestCells, kMostCells);
    Mesh mesh;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec3 position = TransformPoint(frame, Raised((Vec2(x, z) / Vec2(cells) - 0.5f) * size, 0));
            mesh.vertices.push_back({.position = position, .uv = {depthAt(Flat(position)), Waterline::kReach}});
            // The last column and row only close the cells before them, so they add vertices but
            // no triangles.
            if (x == cells.x || z == cells.y) continue;
            const int row = cells.x + 1;
            // Wound like the cells of open water. The indices may point to vertices of the next
            // row, which are yet to be added.
            for (int step : {0, row, row + 1, 0, row + 1, 1}) mesh.indices.push_back(z * row + x + step);
        }
    }
    FinishSurface(mesh);
    return {std::move(mesh), std::nullopt};
}

}  // namespace tide
