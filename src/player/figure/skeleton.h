#pragma once

#include <string>
#include <vector>

#include "engine/render/skin_renderer.h"

namespace tide {

enum class Side { Left, Right };
inline constexpr Side kSides[] = {Side::Left, Side::Right};

// Those from Thigh on come in pairs.
enum class Joint {
    Hips,
    Belly,
    Chest,
    Neck,
    Head,
    HairRoot,
    HairEnd,
    Thigh,
    Knee,
    Ankle,
    Collar,
    Arm,
    Elbow,
    Wrist,
    Thumb,
    Fingers,
    Tips,
    Count,
};

// The bones of Prefabs/Figure/Body, and where they stand while the skin is modelled.
class Skeleton {
public:
    Skeleton() = default;
    // Takes the model's present pose for that one.
    explicit Skeleton(const SceneObject& model);

    static std::string PathOf(Joint joint, Side side = Side::Left);
    static int IndexOf(Joint joint, Side side = Side::Left);

    // From the bone's space to the model's. The right side's is mirrored, so one shape serves both.
    Mat4 Frame(Joint joint, Side side = Side::Left) const;
    const std::vector<Bone>& Bones() const { return mBones; }

private:
    std::vector<Bone> mBones;
};

}  // namespace tide
