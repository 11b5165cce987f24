/*
 * Searches a grid of spots outwards from the start, cheapest estimate first, and turns the nodes
 * found into a few straight legs. Expand tries eight directions with Footing's strides and falls
 * back on a climb or a drop where walking fails. Push prices each new spot by its Toll and queues
 * it. Once a spot is accepted, Straighten follows the `previous` links back to the start and joins
 * walked nodes wherever IsShortCut finds the direct line as good. FindRoute runs this on a coarse
 * grid, then on a fine one if that fails.
 */
#include "playtest/ways/route.h"

#include <queue>
#include <span>
#include <unordered_set>

#include "engine/scene/scene_object.h"

namespace tide {
namespace {

constexpr float kRadius = 0.33f;
constexpr float kElbowRoom = 0.6f;
constexpr float kHighestDrop = 5, kDropLength = 1.25f, kShortDropLength = 0.75f;
constexpr std::size_t kMostNodes = 150000;

// In metres of plain walking.
constexpr float kCrampedCost = 3, kSwimCost = 2, kTreadCost = 40, kClimbCost = 8, kDropCost = 5;
// Above 1 the search is quicker, and the route a little longer than it might be.
constexpr float kGreed = 1.5f;

// Serves a single search, since nodes and seen cells are never cleared. It holds the destination
// by reference, so that must outlive it.
class Search {
public:
    Search(Physics& physics, const Destination& destination, float spacing)
        : mFooting(physics, kRadius), mDestination(destination), mSpacing(spacing) {}

    std::optional<std::vector<Leg>> From(Vec3 start) {
        Push({start}, 0);
        while (!mOpen.empty() && mNodes.size() < kMostNodes) {
            const int index = mOpen.top().second;
            mOpen.pop();
            const Vec3 spot = mNodes[index].spot;
            // The distance is tested first, so `accepts` is asked only about spots within the
            // radius.
            if (DistanceLeft(spot) <= mDestination.radius && mDestination.accepts(spot)) return Straighten(index);
            Expand(index);
        }
        return std::nullopt;
    }

private:
    enum class Move { Walk, Climb, Drop };
    struct Node {
        Vec3 spot{};
        int previous = -1;
        Move move = Move::Walk;
        float cost = 0;
        float toll = 0;  // For each metre here.
    };

    float DistanceLeft(Vec3 spot) const { return glm::distance(Flat(spot), Flat(mDestination.near)); }

    // Infinite where the character must not go.
    float Toll(Vec3 spot) const {
        const RayHits probe = mFooting.Probe(spot);
        if (Footing::IsFallZone(probe, spot.y)) return INFINITY;
        float toll = spot.y < -0.1f ? kSwimCost : 1;
        const auto treads = [&](Vec3 point) {
            for (const RayHit& hit : mFooting.Probe(point)) {
                const bool isRide = hit.object->Tag() == "RideObject" && std::abs(hit.point.y - spot.y) < 1;
                if (isRide || hit.object->Name().starts_with("checke")) return true;
            }
            return false;
        };
        // Lifted by 0.2, the wider shape begins 0.5 above the feet and ignores low things beside
        // the way.
        bool roomy = mFooting.Fits(spot + kUp * 0.2f, kElbowRoom), trodden = treads(spot);
        for (const Vec3 side : {kForward, kRight, -kForward, -kRight}) {
            const Vec3 beside = spot + side * kElbowRoom;
            const std::optional<RayHit> ground = mFooting.GroundBelow(beside + kUp);
            // Roomy also means no drop of 0.6 or more on the four sides; in water below 0 that
            // does not matter.
            roomy = roomy && (spot.y < 0 || (ground && ground->point.y > spot.y - kElbowRoom));
            trodden = trodden || (ground && ground->object->Tag() == "RideObject");
        }
        // A cramped spot on land next to a ride costs 1 + 3 + 40 = 44 a metre, open water 2.
        return toll + (roomy ? 0 : kCrampedCost) + (trodden ? kTreadCost : 0);
    }

    void Push(Node node, float length) {
        // The cell is taken before its toll is known, so a forbidden spot is not tried again. The
        // first arrival also keeps the cell, even if a cheaper way leads there later.
        if (!mSeen.insert(CellKey(node.spot, mSpacing)).second) return;
        node.toll = Toll(node.spot);
        // The start is exempt from the toll, so a route may begin where it could not pass.
        if (node.previous >= 0) {
            if (std::isinf(node.toll)) return;
            node.cost = mNodes[node.previous].cost + length * node.toll;
        }
        // The queue yields its largest entry, hence the minus sign. The size is the index that the
        // node gets on the next line, so this must come before the push.
        mOpen.emplace(-(node.cost + kGreed * DistanceLeft(node.spot)), int(mNodes.size()));
        mNodes.push_back(node);
    }

    // Stride by stride; `passes` may refuse a spot on the way.
    template <class Test>
    Footing::Stride WalkLine(Vec3 from, Vec2 to, Test passes) const {
        // Strides may be a little longer than kStride: the fine grid's diagonal of 0.354 gives
        // 1.41 - 0.45, rounded up to a single stride, and a length of 0.5 gives two.
        const int strides = std::max(1, int(std::ceil(glm::distance(Flat(from), to) / Footing::kStride - 0.45f)));
        Footing::Stride stride{Footing::Outcome::Walked, from};
        for (int i = 1; i <= strides && stride.outcome == Footing::Outcome::Walked; ++i) {
            stride = mFooting.Walk(stride.spot, glm::mix(Flat(from), to, float(i) / float(strides)));
            if (stride.outcome == Footing::Outcome::Walked && !passes(stride.spot, i))
                return {Footing::Outcome::Blocked};
        }
        return stride;
    }

    void Expand(int index) {
        // A copy, because Push may reallocate the nodes.
        const Vec3 spot = mNodes[index].spot;
        for (int eighth = 0; eighth < 8; ++eighth) {
            // Rounding makes a diagonal (1, 1) rather than (0.71, 0.71), so it ends on the grid;
            // its greater length is charged below.
            const Vec3 direction = glm::round(Heading(45.0f * float(eighth)));
            const Vec3 next = spot + direction * mSpacing;
            if (mSeen.contains(CellKey(next, mSpacing))) continue;
            const Footing::Stride stride = WalkLine(spot, Flat(next), [](Vec3, int) { return true; });
            if (stride.outcome == Footing::Outcome::Walked) {
                // Climbs and drops are tried only along the axes, which are the even eighths;
                // Climb requires that.
                Push({stride.spot, index}, glm::length(direction) * mSpacing);
            } else if (eighth % 2 == 0 && stride.outcome == Footing::Outcome::Blocked) {
                TryClimb(index, direction);
            } else if (eighth % 2 == 0) {
                TryDrop(index, direction);
            }
        }
    }

    // Only well inside the block's width, since the character will not stand exactly on the spot.
    void TryClimb(int index, Vec3 axis) {
        const Vec3 spot = mNodes[index].spot, slack = glm::cross(kUp, axis) * 0.2f, closer = spot + axis * 0.1f;
        // Both sides, 0.2 off the middle, must be climbable, each from 0.1 or 0.35 closer. Adding
        // the slack to the top found on the second side brings the landing back to the middle.
        if (!mFooting.Climb(closer + slack, axis) && !mFooting.Climb(closer + slack + axis * 0.25f, axis)) return;
        for (const float ahead : {0.0f, 0.25f}) {
            const std::optional<Vec3> top = mFooting.Climb(closer + axis * ahead - slack, axis);
            if (top) return Push({*top + slack, index, Move::Climb}, kClimbCost);
        }
    }

    // A short drop serves where a full one would just clear a block below and leave no room to land.
    void TryDrop(int index, Vec3 direction) {
        const Vec3 spot = mNodes[index].spot;
        for (const float length : {kDropLength, kShortDropLength}) {
            const Vec3 beyond = spot + direction * length;
            // The body has to pass over the edge at its present height before it falls.
            if (!mFooting.Fits(beyond) || !mFooting.Fits((spot + beyond) / 2.0f)) return;
            const std::optional<Vec3> below = mFooting.Land(beyond);
            if (!below) continue;
            if (spot.y - below->y <= kHighestDrop) Push({*below, index, Move::Drop}, kDropCost);
            // Only a failed landing leads to the shorter drop; one that is too deep ends the
            // attempt.
            return;
        }
    }

    // Whether a straight line does as well as the nodes between.
    bool IsShortCut(std::span<const Node> nodes) const {
        float worst = 0;
        // The first node is skipped because its move belongs to the leg before.
        for (const Node& node : nodes.subspan(1)) {
            if (node.move != Move::Walk) return false;
            if (&node != &nodes.back()) worst = std::max(worst, node.toll);
        }
        const Vec3 from = nodes.front().spot, to = nodes.back().spot;
        const auto passes = [&](Vec3 spot, int stride) {
            const bool nearEnd = std::min(glm::distance(spot, from), glm::distance(spot, to)) < mSpacing;
            // The line may cost no more than the worst node it replaces, and never above 5, so it
            // does not cross a tread at 40 even if the nodes did. Odd strides go unpriced, which
            // halves the probing, and both ends are exempt because the route touches them anyway.
            return nearEnd || stride % 2 || Toll(spot) <= std::min(worst, kSwimCost + kCrampedCost);
        };
        const Footing::Stride stride = WalkLine(from, Flat(to), passes);
        // The line could arrive above or below the node, on another level.
        return stride.outcome == Footing::Outcome::Walked && std::abs(stride.spot.y - to.y) < 0.3f;
    }

    std::vector<Leg> Straighten(int last) const {
        std::vector<Node> nodes;
        for (int index = last; index >= 0; index = mNodes[index].previous) nodes.push_back(mNodes[index]);
        std::ranges::reverse(nodes);

        // The start is not a leg, so a start that is already accepted gives an empty route, not a
        // missing one.
        std::vector<Leg> legs;
        for (std::size_t from = 0; from + 1 < nodes.size();) {
            // The furthest node in a straight line, found by doubling the reach and then halving it.
            std::size_t count = 1;
            bool growing = true;
            // If lines hold up to 6 nodes ahead, `count` goes 1, 2, 4, fails at 8, reaches 6,
            // fails at 7 and stops. It can begin at 1 because the search has already joined
            // neighbours.
            for (std::size_t more = 1; more > 0; more = growing ? more * 2 : more / 2) {
                const bool holds =
                    from + count + more < nodes.size() && IsShortCut(std::span(nodes).subspan(from, count + more + 1));
                if (holds) count += more;
                growing = growing && holds;
            }
            from += count;
            // A climb is always a leg of its own, as IsShortCut refuses to span one.
            legs.push_back({nodes[from].spot, nodes[from].move == Move::Climb});
        }
        return legs;
    }

    Footing mFooting;
    const Destination& mDestination;
    float mSpacing;
    std::vector<Node> mNodes;
    std::unordered_set<std::int64_t> mSeen;
    std::priority_queue<std::pair<float, int>> mOpen;
};

}  // namespace

std::optional<std::vector<Leg>> FindRoute(Physics& physics, Vec3 start, const Destination& destination) {
    // The fine grid costs four times as much, and only narrow ways need it.
    for (const float spacing : {0.5f, 0.25f}) {
        if (auto legs = Search(physics, destination, spacing).From(start)) return legs;
    }
    return std::nullopt;
}

}  // namespace tide
