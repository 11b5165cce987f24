#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace tide {

// On a bone that hangs along its -y behind the head: lets it trail and bounce as the head moves.
class HairSway : public Component {
public:
    static void Describe(TypeInfo<HairSway>& type);

    void OnLateFrame() override;

private:
    float length = 0.15f;  // Metres. Shorter hair swings faster.
    float mostTurn = 65;   // Degrees from its rest.

    std::optional<Vec3> mRoot;  // In the world, a frame ago.
    Vec3 mTip{};
    Vec3 mVelocity{};
};

}  // namespace tide
