/*
 * Bends a two-bone chain towards a goal on each late frame. The two bones and the clamped distance
 * to the goal make a triangle, whose angles give the lean of the upper bone and the fold of the
 * lower. Each result is then mixed with the pose already there, by the share read from the
 * animator.
 */
#include "engine/animation/limb.h"

#include "engine/scene/world.h"

namespace tide {
namespace {

// A chain that is dead straight or dead folded has no plane to bend in.
constexpr float kLongestReach = 0.999f;
constexpr float kShortestReach = 0.15f;

// In a triangle, the angle between two sides.
float AngleOpposite(float far, float first, float second) {
    // The law of cosines: sides 3 and 4 with 5 opposite give 0, so 90 degrees. The clamp is for
    // lengths that form no triangle, where acos would give NaN.
    const float cosine = (first * first + second * second - far * far) / (2 * first * second);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadiansToDegrees;
}

}  // namespace

void Limb::Describe(TypeInfo<Limb>& type) {
    type.Field("end", &Limb::end).Field("goal", &Limb::goal).Field("weight", &Limb::weight).Field("bend", &Limb::bend);
}

void Limb::OnCreate() { mAnimator = Owner().GetInAncestors<Animator>(); }

void Limb::OnLateFrame() {
    const float share = mAnimator->GetFloat(weight);
    SceneObject* lower = end->Parent();
    if (share <= 0 || !lower) return;

    SceneObject& upper = Owner();
    const float upperLength = glm::length(lower->LocalPosition());
    const float lowerLength = glm::length(end->LocalPosition());
    const float length = upperLength + lowerLength;
    const Vec3 way = goal->Position() - upper.Position();
    // Divided by the scale because the bones' lengths are local.
    const float reach = std::clamp(glm::length(way) / upper.Scale().y, kShortestReach * length, kLongestReach * length);

    const Vec3 back = -Normalized(way);
    const Quat straight = Facing(glm::cross(upper.Right(), back), back);
    const Quat raised = straight * AroundAxis(-bend * AngleOpposite(lowerLength, upperLength, reach), kRight);
    // A straight chain has 180 degrees at the joint, which means a fold of 0.
    const Quat folded = AroundAxis(bend * (180 - AngleOpposite(reach, upperLength, lowerLength)), kRight);
    upper.SetRotation(Slerp(upper.Rotation(), raised, share));
    lower->SetLocalRotation(Slerp(lower->LocalRotation(), folded, share));
    // Last, because turning the bones above has turned this one too.
    end->SetRotation(Slerp(end->Rotation(), goal->Rotation(), share));
}

}  // namespace tide
