/*
 * Shrinks a touched jellyfish until it is destroyed, and separately lets jellyfish drift to and
 * fro with a pulsing bob. In the drift a single sine drives the height, the speed and the moment
 * of turning, so a change to the pulse affects all three.
 */
#include "player/field/jellyfish.h"

#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr float kShrinkSeconds = 2;
constexpr float kShrinkPerSpeedUnit = 0.05f;

constexpr float kLatestPhase = 5.999f;  // Seconds.
constexpr int kMoveIds = 10;
constexpr float kPulseRate = 2.5f;  // Radians a second.
constexpr float kPulsePeak = 0.8f;
constexpr float kLevel = -0.23f, kBob = 0.075f;
constexpr float kDrift = 0.4f, kSurge = 0.2f;
constexpr int kShortestLeg = 400, kLongestLeg = 700;  // Frames.

}  // namespace

void Jellyfish::Describe(TypeInfo<Jellyfish>& type) {
    type.Field("scaleSpeed", &Jellyfish::scaleSpeed).Method("StartSinking", &Jellyfish::StartSinking);
}

void Jellyfish::StartSinking() {
    isScaling = true;
    // At the default speed the scale loses 0.05 * 2.5 = 0.125 a second, 0.25 in all. A scale of 1
    // is thus still 0.75 when it goes, and one of 0.1 reaches zero after 0.8 seconds.
    Owner().Destroy(kShrinkSeconds);
}

void Jellyfish::OnFrame() {
    if (!isScaling) return;
    // Past zero a small one would grow again, inside out.
    Owner().SetLocalScale(glm::max(Owner().LocalScale() - kShrinkPerSpeedUnit * scaleSpeed * FrameTime(), 0.0f));
}

void JellyfishMove::OnStart() {
    Random& random = GetWorld().GetRandom();
    // A random phase keeps jellyfish that start together from pulsing in step.
    Timer = random.Float(0, kLatestPhase);
    InitPos = Owner().Position();
    MoveId = random.Int(0, kMoveIds);
}

void JellyfishMove::OnFrame() {
    Timer += FrameTime();
    const float pulse = std::sin(kPulseRate * Timer);
    Vec3 position = Owner().Position();
    position.y = kLevel + kBob * pulse;

    // Turns only near the top of a pulse, and only once the frames beyond the start are used up.
    if (pulse > kPulsePeak && MoveTimer < 0) {
        ++MoveId;
        MoveTimer = GetWorld().GetRandom().Int(kShortestLeg, kLongestLeg);
    }
    const float heading = MoveId % 2 ? -1 : 1;
    // The speed stays between 0.2 and 0.6, so a pulse slows it but never reverses it.
    MoveVec = kForward * (heading * (kDrift + kSurge * pulse));
    // Counts only on the far side of the start. With a start at z 3 and a heading of -1, a frame
    // at z 2 counts and one at z 4 does not, so the way back is free.
    if ((position.z - InitPos.z) * heading > 0) --MoveTimer;
    Owner().SetPosition(position + MoveVec * FrameTime());
}

}  // namespace tide
