#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/handle.h"

namespace tide {

class SceneObject;
class World;

// Backs the buttons that code asks for anew in every frame with ordinary ones, so that they are drawn, covered and
// pressed like any other. The n-th request of a frame gets the n-th button.
class ImmediateButtons {
public:
    explicit ImmediateButtons(World& world) : mWorld(world) {}

    // Runs every OnImmediateGui, and hides the buttons that were not asked for.
    void Run();
    bool Show(Rect fromTopLeft, std::string_view label);

private:
    struct Slot {
        Handle<SceneObject> object;
        bool wasClicked = false;
    };

    void Build(std::size_t index);

    World& mWorld;
    std::vector<Slot> mSlots;
    std::size_t mUsed = 0;
};

}  // namespace tide
