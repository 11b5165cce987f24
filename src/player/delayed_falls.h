#pragma once

#include <array>

#include "engine/scene/scene_object.h"

namespace tide {

// The rocks that have been trodden on and will fall when their time is up.
class DelayedFalls {
public:
    // False if the rock is waiting already, or every slot is taken.
    bool Add(SceneObject& rock, float seconds);
    // Lets go of the rocks that are due, and says how many they were.
    int Advance(float seconds);

private:
    static constexpr int kSlots = 10;

    std::array<Handle<SceneObject>, kSlots> GimicGameObj;
    std::array<float, kSlots> GimicGameTimer{};  // A slot is free at 0 or less.
};

}  // namespace tide
