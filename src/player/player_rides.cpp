/*
 * Handles what the character stands on: stepping stones, floor switches, and rocks and tiles that
 * fall after a delay. UpdateRide probes below, compares the result with mRideState and starts or
 * ends a ride. ProbeRide leaves the object in mRollObject, its name in mObjectName and its number
 * in mCheckID, which the later steps read, so it has to run first. Falls wait in mDelayedFalls
 * until Gimic100_Update advances them.
 */
#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "player/player2.h"
#include "player/point_name.h"

namespace tide {
namespace {

constexpr float kRideLookAhead = 0.05f;
constexpr float kRockDelay = 2.5f, kTileDelay = 3, kLeftBehindDelay = 0.5f;

// The causeway's floor switches: one entry each, and the next for all of them.
constexpr int kSwitchGimic = 0, kSwitchCount = 6;

// The tiles on the heights. They count only for a character that is still up there.
constexpr int kTileGimic = 2, kTileCount = 47;
constexpr float kLowestTile = 4;

}  // namespace

void Player2::Gimic100_Update() {
    for (int due = mDelayedFalls.Advance(FrameTime()); due > 0; --due) SoundManager::Need().PlaySE("SE_FallRock");
}

void Player2::Gimic100_Set(SceneObject& obj, float time) {
    // The name tested is the remembered one, not read from obj. A tile is counted only when Add
    // accepts it.
    if (!mDelayedFalls.Add(obj, time) || mObjectName != "ride03000") return;
    Game& game = Game::Need();
    const int trodden = game.ItemGimicGet(kTileGimic, 0) + 1;
    game.ItemGimicSet(kTileGimic, 0, trodden);
    obj.At("before").Hide();
    obj.At("after").Show();
    // With 46 tiles stored, the next one makes 47 and opens the door.
    if (trodden >= kTileCount) At("/BeachMap03/Gimic02/rock01/door").Need<Animator>().Play("Map03_GimicDoor");
}

void Player2::UpdateRide() {
    // Taken before the probe, which overwrites mRollObject; the comparison below notices a step
    // from one falling object straight onto another.
    const Handle<SceneObject> previous = mRollObject;
    const std::optional<RideKind> kind = ProbeRide();
    if (kind) {
        if (mRideState == rideState::Ride1 && mRollObject != previous) mRideState = rideState::No;
        if (mRideState == rideState::No) StartRide(*kind);
    } else if (mRideState == rideState::Ride1) {
        if (mRollObject) Gimic100_Set(*mRollObject, kLeftBehindDelay);
        mRideState = rideState::No;
    } else if (mRideState == rideState::End) {
        // End is left only once there is no ride underfoot, so a finished ride does not start
        // again under a character still standing on it.
        mRideState = rideState::No;
    }
}

std::optional<Player2::RideKind> Player2::ProbeRide() {
    OnStoneGimic = false;
    if (!CanNotice()) return std::nullopt;
    std::optional<RideKind> kind;
    const RayHits hits = GroundBelow(Ahead(kRideLookAhead) + kUp);
    // From the bottom up, so that the topmost has the last word.
    for (int i = hits.size() - 1; i >= 0; --i) {
        SceneObject& ride = *hits[i].object;
        const std::optional<PointName> name = ride.Tag() == "RideObject" ? PointName::Of(ride) : std::nullopt;
        if (!name) continue;
        Remember(ride, *name);
        if (name->prefix == "ride01" || name->prefix == "ride03") {
            OnStoneGimic = true;
            // Numbers 0 to 5 of ride01 are switches, and from 6 on they are rocks.
            kind = name->prefix == "ride03"      ? RideKind::FallingTile
                   : name->number < kSwitchCount ? RideKind::FloorSwitch
                                                 : RideKind::FallingRock;
        } else if (name->prefix == "ride00" || !kind) {
            kind = RideKind::SteppingStone;
        }
    }
    return kind;
}

void Player2::StartRide(RideKind kind) {
    if (kind == RideKind::SteppingStone) {
        mRideState = rideState::Ride0;
    } else if (kind == RideKind::FloorSwitch) {
        PressFloorSwitch();
    } else if (kind == RideKind::FallingRock || Height() > kLowestTile) {
        mRideState = rideState::Ride1;
        // On a tile at height 4 or lower this is not reached, and the state stays No.
        Gimic100_Set(*mRollObject, kind == RideKind::FallingRock ? kRockDelay : kTileDelay);
    }
}

void Player2::PressFloorSwitch() {
    Game& game = Game::Need();
    SceneObject& switches = At("/BeachMap01/Gimic00/Stonegimics");
    game.ItemGimicSet(kSwitchGimic, mCheckID, 1);
    mRollObject->Hide();
    switches.At(fmt::format("Hitgimic_0{}/buttonafter", mCheckID)).Show();

    for (int entry = 0; entry < kSwitchCount; ++entry) {
        // One switch not yet pressed ends the check; the entry after the last switch is set only
        // when all six are down.
        if (game.ItemGimicGet(kSwitchGimic, entry) != 1) return;
    }
    switches.At("AddStone").Need<Animator>().Play("AddStone");
    game.ItemGimicSet(kSwitchGimic, kSwitchCount, 1);
}

}  // namespace tide
