/*
 * Keeps a small table of rocks and the seconds each has left, and turns a rock over to gravity
 * when its time runs out. Add fills a slot and Advance counts it down and empties it, so a rock
 * that has fallen can be added again.
 */
#include "player/delayed_falls.h"

#include "engine/physics/body.h"

namespace tide {

// Expects seconds above 0, because a timer at 0 marks a free slot and Advance would pass it over.
bool DelayedFalls::Add(SceneObject& rock, float seconds) {
    if (std::ranges::find(GimicGameObj, Handle(rock)) != GimicGameObj.end()) return false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (GimicGameTimer[slot] > 0) continue;
        GimicGameObj[slot] = rock;
        GimicGameTimer[slot] = seconds;
        return true;
    }
    return false;
}

int DelayedFalls::Advance(float seconds) {
    int due = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (GimicGameTimer[slot] <= 0) continue;
        // With 0.5 seconds and steps of 0.2 the timer goes 0.3, 0.1, -0.1, so the rock falls on
        // the third call.
        GimicGameTimer[slot] -= seconds;
        if (GimicGameTimer[slot] > 0) continue;
        // Counted before the lookup, so a rock that has gone or has no body still counts.
        ++due;
        const SceneObject* rock = std::exchange(GimicGameObj[slot], {}).Get();
        if (Body* body = rock ? rock->Get<Body>() : nullptr) {
            body->SetGravity(true);
            body->SetKinematic(false);
        }
    }
    return due;
}

}  // namespace tide
