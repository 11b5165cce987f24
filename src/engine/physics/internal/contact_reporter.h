#pragma once

#include <utility>
#include <vector>

#include "engine/physics/colliders.h"

namespace tide {

// Turns each step's contact points into the components' contact and trigger callbacks, one for each pair of colliders.
class ContactReporter {
public:
    // During the step. The normal points from `second` to `first`.
    void Note(const Piece& first, const Piece& second, Vec3 point, Vec3 normal, float distance);
    // After it, when the callbacks are free to change the scene.
    void Report();

private:
    enum class Phase { Begin, Stay, End };
    struct Touch {
        std::pair<int, int> serials;
        Handle<Collider> first, second;
        Vec3 point, normal;
    };

    static void Tell(const Touch& touch, Phase phase);

    std::vector<Touch> mNow, mBefore;  // Sorted by serials.
};

}  // namespace tide
