/*
 * Geometry and device helpers that work on the current world or on the objects passed in, and keep
 * no state. The angle checks share FlatAngleTo, which drops the height of both directions, so a
 * target above or below counts only by its bearing. Angles are in degrees.
 */
#include "core/common.h"

#include <limits>

#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"

namespace tide::Common {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

float AngleOfUnitVectors(Vec3 from, Vec3 to) {
    // Rounding can push the dot product of unit vectors just past 1, where the arc cosine is not a
    // number, hence the clamp.
    return std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f)) * kRadiansToDegrees;
}

float FlatAngleTo(const SceneObject& main, const SceneObject& target) {
    return AngleOfUnitVectors(Normalized(Flat(main.Forward())), Normalized(Flat(target.Position() - main.Position())));
}

}  // namespace

Vec3 GetTouchPosition(int num) {
    const World& world = World::Current();
    const Input& input = world.GetSystem<Input>();
    if (num >= 0 && num < std::ssize(input.Touches())) return {input.Touches()[num].position, 0};
    return world.GetSystem<Device>().IsPhone() ? Vec3(0) : Vec3(input.PointerPosition(), 0);
}

std::string GetDocumentPath() {
    const Device& device = World::Current().GetSystem<Device>();
    return device.IsPhone() ? device.PrivateDataDirectory() + "/" : "";
}

float AxisAngleOnAxisPlane(Vec3 /*origin*/, Vec3 fromDirection, Vec3 toDirection, Vec3 axis) {
    // Takes away the part of the direction that runs along the axis, which must be a unit vector.
    // `fromDirection` is not flattened, so it must already be a unit vector square to the axis.
    // With axis (0,1,0), from (0,0,1) and to (1,5,0), the projection is (1,0,0) and the result
    // +90.
    const Vec3 projection = Normalized(toDirection - axis * glm::dot(axis, toDirection));
    const float angle = AngleOfUnitVectors(fromDirection, projection);
    return glm::dot(glm::cross(axis, fromDirection), projection) < 0 ? -angle : angle;
}

float NearAngle(float main, float lhs, float rhs) {
    float nearest = rhs;
    float shortest = kInfinity;
    // Trying a full turn each way lets angles meet across the 0/360 seam. For main 350, lhs 10 and
    // rhs 300, the plain distances are 340 and 50, but the turn of -360 brings lhs to 20, so 10 is
    // returned.
    for (float turn : {0.0f, 360.0f, -360.0f}) {
        for (float candidate : {lhs, rhs}) {
            const float distance = std::abs(main - candidate + turn);
            if (distance >= shortest) continue;
            shortest = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

// True only if no target lies beyond `viewAngle`. A target exactly on the limit passes, and so
// does an empty list.
bool VisualFieldChack(const SceneObject& main, Targets target, float viewAngle) {
    for (const SceneObject* each : target) {
        const float angle = FlatAngleTo(main, *each);
        Log::Info("{} {}", each->Name(), angle);
        if (viewAngle < angle) return false;
    }
    return true;
}

float AngleChack(const SceneObject& main, Targets target) {
    float widest = -kRadiansToDegrees;
    for (const SceneObject* each : target) widest = std::max(widest, FlatAngleTo(main, *each));
    return widest;
}

Vec3 MinDistanceChack(const SceneObject& main, Targets target) {
    Vec3 nearest(kInfinity);
    for (const SceneObject* each : target) {
        const Vec3 offset = Flat(each->Position() - main.Position());
        if (glm::length(offset) < glm::length(nearest)) nearest = offset;
    }
    return nearest;
}

}  // namespace tide::Common
