#pragma once

#include <functional>
#include <optional>

#include "engine/scene/handle.h"
#include "playtest/command.h"

namespace tide {

class Player2;
class SceneObject;
class World;

// The stage's player, or null in any other scene.
Player2* FindPlayer(World& world);
bool IsUnderWater();

// A thumb on the pad and a finger on the action button. It watches the character as a player would, and acts through
// touches alone.
class Pilot {
public:
    Pilot(Playtester& tester, Player2& player);

    Vec3 Position() const;
    float Yaw() const;
    // Whether the character's probe has found that check point.
    bool Finds(const SceneObject& point) const;

    // From -1 to 1. False while the pad cannot be touched.
    bool HoldPad(Vec2 deflection);
    void LiftPad();

    // Whether the character is the player's to move: no window, camera scene, fade or action is under way.
    static bool HasControl(World& world);
    static Reply AwaitControl(Playtester& tester);

    Reply Face(float yaw);
    // Stops within 0.15 m, unless it is only to pass through on the way to somewhere else.
    Reply WalkTo(Vec2 target, bool passThrough = false);
    // Presses the action button until the character does something, and waits for a window or for control.
    Reply Act();
    // Runs at the target, jumps as soon as that is offered, and lets go on landing.
    Reply JumpTowards(Vec2 target);
    // Pushes the block along the axis that the character faces until its origin is at the target.
    Reply Push(Handle<SceneObject> block, Vec2 target);
    // Pushes an arm of the piece round its upright axis, at the distance from it where the character stands, until it
    // has turned by that many degrees: clockwise from above if they are positive.
    Reply PushRound(Handle<SceneObject> piece, float turn);
    Reply Climb(float yaw);
    // Runs straight on until the condition holds.
    Reply RunUntil(const std::function<bool()>& condition, float yaw, float seconds);

private:
    float TurnTo(Vec2 target) const;
    // One frame with the thumb there; with none, with the thumb lifted.
    void Drive(std::optional<Vec2> deflection);
    void ComeToRest();
    bool IsBusy() const;
    void PressActionButton();
    // True if the scene has taken the character out of the player's hands for good: an exit, a fall, no more air.
    bool IsStopped() const;

    Playtester& mTester;
    World& mWorld;
    Handle<Player2> mPlayer;
    float mSpeed = 0;  // Metres a second over the ground, in the last frame driven.
};

}  // namespace tide
