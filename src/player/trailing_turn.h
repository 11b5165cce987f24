#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tide {

// Swings its object after the parent's sudden turns. A rolling block turns in one frame; this is for its model.
class TrailingTurn : public Component {
public:
    void OnStart() override;
    void OnLateFrame() override;

private:
    Quat mShown = kNoRotation;  // In the world.
};

}  // namespace tide
