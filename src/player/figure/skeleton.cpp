/*
 * Finds the figure's bones by path and records how the mesh relates to each in the model's present
 * pose. The constructor fills one flat list, which IndexOf addresses and Frame reads to place
 * shapes.
 */
#include "player/figure/skeleton.h"

#include <glm/matrix.hpp>

#include "engine/geometry/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace tide {
namespace {

struct JointName {
    std::string_view name;  // `?` stands for L or R.
    Joint parent;
};
// In the order of Joint, which indexes it. The assertion below checks the count but not the order.
constexpr JointName kJointNames[] = {
    {"koshi1", Joint::Count},     {"hara1", Joint::Hips},       {"kyobu1", Joint::Belly},
    {"kubi1", Joint::Chest},      {"atama1", Joint::Neck},      {"kami1", Joint::Head},
    {"kami2", Joint::HairRoot},   {"momo_?_", Joint::Hips},     {"hiza_?_", Joint::Thigh},
    {"ashikubi_?_", Joint::Knee}, {"sakotsu_?_", Joint::Chest}, {"jyouwan_?_", Joint::Collar},
    {"hiji_?_", Joint::Arm},      {"tekubi_?_", Joint::Elbow},  {"oyayubi", Joint::Wrist},
    {"yubi1", Joint::Wrist},      {"yubi2", Joint::Fingers},
};
static_assert(std::size(kJointNames) == std::size_t(Joint::Count));

// Ten joints have a right twin, stored after the 17 others: the right Thigh is at 7 + 10 = 17.
constexpr int kPairCount = int(Joint::Count) - int(Joint::Thigh);

}  // namespace

Skeleton::Skeleton(const SceneObject& model) : mBones(int(Joint::Count) + kPairCount) {
    for (Side side : kSides) {
        for (int joint = 0; joint < int(Joint::Count); ++joint) {
            // Joints without a pair come by twice, with the same path and the same slot.
            SceneObject& bone = model.At(PathOf(Joint(joint), side));
            mBones[IndexOf(Joint(joint), side)] = {bone, glm::inverse(bone.WorldMatrix()) * model.WorldMatrix()};
        }
    }
}

std::string Skeleton::PathOf(Joint joint, Side side) {
    const JointName& entry = kJointNames[int(joint)];
    std::string name(entry.name);
    std::ranges::replace(name, '?', side == Side::Left ? 'L' : 'R');
    // Climbs to the root, whose parent is Count. The right Knee gives "koshi1/momo_R_/hiza_R_".
    return entry.parent == Joint::Count ? name : PathOf(entry.parent, side) + '/' + name;
}

int Skeleton::IndexOf(Joint joint, Side side) {
    return int(joint) + (side == Side::Right && joint >= Joint::Thigh ? kPairCount : 0);
}

Mat4 Skeleton::Frame(Joint joint, Side side) const {
    return glm::inverse(mBones[IndexOf(joint, side)].meshToBone) * Scaled({side == Side::Left ? 1 : -1, 1, 1});
}

}  // namespace tide
