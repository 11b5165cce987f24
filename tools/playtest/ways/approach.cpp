/*
 * Turns towards a check point from a spot, then tests that yaw with the character's two downward
 * probes from four places 0.16 around the spot. One place that finds nothing, or another point, is
 * enough to give no yaw.
 */
#include "playtest/ways/approach.h"

#include "engine/physics/colliders.h"
#include "engine/scene/scene_object.h"

namespace tide {

Vec3 MiddleOf(const SceneObject& point) {
    const Collider* collider = point.Get<Collider>();
    return point.ToWorld(collider ? collider->Centre() : Vec3(0));
}

std::optional<float> YawThatFinds(const Footing& footing, Vec3 spot, const SceneObject& point) {
    constexpr float kSlack = 0.16f;
    const auto finds = [&](Vec3 from, float yaw) {
        // The first probe to find a point decides, so another point at the far probe hides the
        // right one nearer by.
        for (const float ahead : {Footing::kFarProbe, Footing::kNearProbe}) {
            const SceneObject* found = Footing::BestPoint(footing.Probe(from + Heading(yaw) * ahead), from.y);
            if (found) return found == &point;
        }
        return false;
    };
    // A block is rolled only by one who faces along an axis.
    float yaw = YawOf(MiddleOf(point) - spot);
    if (point.Name().starts_with("checkr")) {
        const float axis = point.Name().ends_with('0') ? 0 : 90;
        // Takes the nearer end of the axis: with axis 0, a yaw of 170 becomes 180.
        yaw = std::abs(AngleBetween(axis, yaw)) < 90 ? axis : axis + 180;
    }
    for (const Vec3 side : {kForward, kRight, -kForward, -kRight}) {
        if (!finds(spot + side * kSlack, yaw)) return std::nullopt;
    }
    return yaw;
}

}  // namespace tide
