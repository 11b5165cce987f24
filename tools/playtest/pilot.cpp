/*
 * Steers the character by closed-loop control: each frame a method reads position and yaw, works
 * out a pad deflection and passes it to Drive, which moves the thumb and steps the game once. The
 * public moves are loops round that step, ending on arrival, on lack of headway or when the
 * character is taken out of the player's hands. Whether the thumb is down is kept in the
 * Playtester, so it outlasts a single Pilot. A step can end the scene and take the player with it,
 * so the loops test for that before they read the character again.
 */
#include "playtest/pilot.h"

#include "app/hud_controls.h"
#include "core/game/fade.h"
#include "core/game/game.h"
#include "engine/device/input.h"
#include "player/character_model_manager.h"
#include "playtest/fingers.h"
#include "playtest/playtester.h"
#include "playtest/ways/footing.h"
#include "stage/beach_game_base.h"
#include "stage/beach_game_gui_manager.h"

namespace tide {
namespace {

using Check = Player2::checkState;

constexpr float kPatience = 40;  // Seconds; longer than any camera scene.
constexpr float kArrived = 0.15f, kPassed = 0.45f;
constexpr float kStoppingTime = 0.13f;  // The character coasts as far as it went in this many seconds.
constexpr float kCreep = 0.14f;         // The deflection of a slow walk.
constexpr float kNeutral = -0.05f;      // The least push forward would start a walk.
constexpr float kFullTurnAt = 14;       // Degrees off course.

// Deflection grows with the error: 7 degrees give 0.5, and 14 or more give the limit of 0.99. The
// slight pull back keeps the turn from becoming a walk.
Vec2 TurnOnTheSpot(float error) { return {std::clamp(error / kFullTurnAt, -0.99f, 0.99f), kNeutral}; }

Vec2 RunOn(float error, float push = 1) {
    // The cap of 0.7 leaves a forward push of at least 0.71 when full push is asked for. The root
    // keeps the deflection within the unit circle: 7 degrees give 0.5 to the side and at most 0.87
    // forward.
    const float side = std::clamp(error / kFullTurnAt, -0.7f, 0.7f);
    return {side, std::min(push, std::sqrt(1 - side * side))};
}

// Notices that a distance has stopped shrinking.
class Headway {
public:
    bool Stalls(float distance) {
        constexpr float kWorthwhile = 0.03f;
        constexpr int kPatienceFrames = 4 * kFramesPerSecond;
        // Progress counts against the best so far: after 2.00, a reading of 1.98 is still idle,
        // while 1.96 sets a new best. Slow progress adds up that way. Since calls are counted as
        // frames, call this once a frame.
        if (distance > mBest - kWorthwhile) return ++mIdleFrames > kPatienceFrames;
        mBest = distance;
        mIdleFrames = 0;
        return false;
    }

private:
    float mBest = INFINITY;
    int mIdleFrames = 0;
};

}  // namespace

Player2* FindPlayer(World& world) {
    const CharacterModelManager* registry = world.FindByType<CharacterModelManager>();
    // The HUD manager has to exist as well, because code that has found a player goes on to use it
    // through Need.
    return registry && world.FindByType<BeachGameGUIManager>() ? registry->FindChara(Player2::PLAYER_INDEX) : nullptr;
}

bool IsUnderWater() { return Game::Need().DiveMode == Game::diveModeState::UnderWater; }

Pilot::Pilot(Playtester& tester, Player2& player) : mTester(tester), mWorld(tester.GetWorld()), mPlayer(player) {}

Vec3 Pilot::Position() const { return mPlayer->Owner().Position(); }
float Pilot::Yaw() const { return mPlayer->Owner().Euler().y; }
// Signed degrees from the present heading to the target; a positive error deflects the pad to the
// right.
float Pilot::TurnTo(Vec2 target) const { return AngleBetween(Yaw(), YawOf(AtHeight(target, 0) - Position())); }

bool Pilot::Finds(const SceneObject& point) const {
    // From End on, only the name is compared, so any point whose name starts with "checke" counts
    // as found.
    if (mPlayer->CheckState() >= Check::End) return point.Name().starts_with("checke");
    if (mPlayer->GimmickState() == Player2::gimmickState::On && mPlayer->GimmickObject().Get() == &point) return true;
    return mPlayer->CheckState() == Check::Find && mPlayer->RollObject().Get() == &point;
}

bool Pilot::HoldPad(Vec2 deflection) {
    const std::optional<Vec2> point = PadPoint(mWorld, deflection);
    if (!point) {
        LiftPad();
        return false;
    }
    // Full deflection lies beyond the pad's rim, so the thumb lands in the middle and slides out.
    if (!std::exchange(mTester.thumbIsDown, true)) {
        // The thumb goes down at neutral and is moved to its real place before the next step.
        // Later calls find the flag set and only move it.
        mWorld.GetSystem<Input>().FingerDown(kPadFinger, *PadPoint(mWorld, {0, kNeutral}));
    }
    mWorld.GetSystem<Input>().FingerMove(kPadFinger, *point);
    return true;
}

void Pilot::LiftPad() {
    // Nothing happens if the thumb is up already, so this can be called on every path out of a
    // move.
    if (!std::exchange(mTester.thumbIsDown, false)) return;
    Input& input = mWorld.GetSystem<Input>();
    const Touch* thumb = input.FindTouch(kPadFinger);
    // The touch may have been lifted elsewhere while the flag stayed set; the zero point then
    // stands in for its position.
    input.FingerUp(kPadFinger, thumb ? thumb->position : Vec2(0));
}

bool Pilot::HasControl(World& world) {
    const Player2* player = FindPlayer(world);
    // This has to come first: a player found here means that the HUD manager used below exists
    // too.
    if (!player || world.TimeScale() == 0 || Fade::Need().IsCovering()) return false;
    const BeachGameGUIManager& hud = BeachGameGUIManager::Need();
    const Game::diveModeState mode = Game::Need().DiveMode;
    // On land a dive that has begun takes control away; under water the dive state is not looked
    // at. Here and below the enums are compared by order, so reordering their values would change
    // the result.
    const bool onLand = mode == Game::diveModeState::Land && player->DiveState() < Player2::diveState::Dive;
    return BeachGameBase::Need().NowGameState() == BeachGameBase::GameState::GameMain && hud.guiOffFlg() &&
           !hud.hintFlg() && !hud.warpFlg() && (onLand || mode == Game::diveModeState::UnderWater) &&
           player->CheckState() <= Check::Item && player->ClimbState() <= Player2::climbState::Ready &&
           player->NowState() != Player2::PlayerState::Jump && player->DownState() == Player2::downState::Run &&
           player->GimmickState2() == Player2::gimmickState::Off;
}

Reply Pilot::AwaitControl(Playtester& tester) {
    World& world = tester.GetWorld();
    if (tester.StepUntil([&] { return HasControl(world); }, kPatience)) return {};
    const Player2* player = FindPlayer(world);
    return Reply::Failure("the player does not get control (is a window open?); the check state is {}",
                          player ? EnumName(player->CheckState()) : "none");
}

bool Pilot::IsStopped() const {
    // Narrower than the lack of control: a jump, a climb or a camera scene does not count as
    // stopped, so a move can wait them out. The null test must stay first.
    return !mPlayer || mPlayer->CheckState() >= Check::End || mWorld.TimeScale() == 0 ||
           !BeachGameGUIManager::Need().guiOffFlg() || BeachGameGUIManager::Need().hintFlg();
}

void Pilot::Drive(std::optional<Vec2> deflection) {
    if (deflection) {
        HoldPad(*deflection);
    } else {
        LiftPad();
    }
    // The player must still exist on entry. The touch is set before the step so that this frame
    // sees it, and the speed comes from the ground actually covered, not from what the pad asked
    // for.
    const Vec3 before = Position();
    mTester.Step();
    if (mPlayer) mSpeed = glm::length(Flat(Position() - before)) * kFramesPerSecond;
}

void Pilot::ComeToRest() {
    for (int frame = 0; frame < kFramesPerSecond && mPlayer; ++frame) {
        Drive({});
        // Takes at least three frames, so that lifting the thumb can show in the run speed. If the
        // character is stopped or gone on coasting, the loop ends after one second or with the
        // player.
        if (frame >= 2 && !IsStopped() && mPlayer->RunSpeed() <= 0) return;
    }
}

Reply Pilot::Face(float yaw) {
    constexpr float kCloseEnough = 0.6f;
    constexpr int kSteadyFrames = 6;
    Headway headway;
    for (int steady = 0; steady < kSteadyFrames;) {
        if (IsStopped()) return Reply::Failure("the character is out of the player's hands");
        const float error = AngleBetween(Yaw(), yaw);
        // The flag is tested first so that the idle count stands still during a camera scene.
        if (!BeachGameGUIManager::Need().warpFlg() && headway.Stalls(std::abs(error))) {
            LiftPad();
            return Reply::Failure("the character does not turn from yaw {:.1f}", Yaw());
        }
        // Within 0.6 degrees the thumb comes off, and six such frames in a row are needed. If the
        // character swings on past the limit, the count starts again from 0.
        steady = std::abs(error) < kCloseEnough ? steady + 1 : 0;
        Drive(steady ? std::nullopt : std::optional(TurnOnTheSpot(error)));
    }
    return {};
}

Reply Pilot::WalkTo(Vec2 target, bool passThrough) {
    Headway headway;
    bool turning = true;
    while (!IsStopped()) {
        const float distance = glm::distance(Flat(Position()), target);
        // Passing through needs only 0.45 m at any speed. Stopping needs 0.15 m with both the
        // measured speed and the character's own run speed down.
        if (passThrough ? distance < kPassed : distance < kArrived && mSpeed < 0.05f && mPlayer->RunSpeed() <= 0) {
            if (!passThrough) ComeToRest();
            return {};
        }
        // A camera scene on the way holds the character for a while, and that is no lack of headway.
        if (!BeachGameGUIManager::Need().warpFlg() && headway.Stalls(distance)) break;

        const float error = TurnTo(target);
        // Two thresholds keep it from flickering between turning and running. A turn goes on until
        // the error is within 6 degrees; a run is broken off only above 14 to 25 degrees,
        // depending on distance: 20 at 4 m.
        turning = std::abs(error) > (turning ? 6 : std::clamp(8 + distance * 3, 14.0f, 25.0f));
        // Where the character would come to rest if the thumb came off now. At 3 m/s it coasts
        // 0.39 m, so it lets go at about 0.44 m from the target.
        const float gap = distance - mSpeed * kStoppingTime;
        if (!passThrough && (gap < kArrived / 3 || (distance < kArrived && mPlayer->RunSpeed() <= 0))) {
            Drive({});
        } else if (turning) {
            Drive(TurnOnTheSpot(error));
        } else {
            // The push eases off on the way in: full beyond about 2.2 m, 0.45 at 1 m, and the slow
            // walk from about 0.3 m down.
            Drive(RunOn(error, passThrough ? 1 : std::clamp(distance * 0.45f, kCreep, 1.0f)));
        }
    }
    LiftPad();
    if (!mPlayer) return Reply::Failure("the scene ended on the way");
    // Walking into an exit ends the area before the target is reached, and that counts as arrival.
    if (mPlayer->CheckState() >= Check::End) return {};
    const Vec3 at = Position();
    return Reply::Failure("{} at {:.2f} {:.2f} {:.2f} on the way to {:.2f} {:.2f}",
                          IsStopped() ? "a window came up" : "no headway", at.x, at.y, at.z, target.x, target.y);
}

Reply Pilot::RunUntil(const std::function<bool()>& condition, float yaw, float seconds) {
    // The condition is asked once before each frame, so one that counts its calls counts frames.
    // If it holds at the start, the character is not driven forward at all.
    for (int frame = 0; !condition(); ++frame) {
        if (IsStopped() || float(frame) > seconds * kFramesPerSecond) {
            LiftPad();
            return Reply::Failure("nothing came of running on");
        }
        Drive(RunOn(AngleBetween(Yaw(), yaw)));
    }
    ComeToRest();
    return {};
}

bool Pilot::IsBusy() const {
    // A player that is gone counts as busy, because a change of scene is also an effect of the
    // button.
    return !mPlayer || mPlayer->CheckState() > Check::Item || mPlayer->ClimbState() > Player2::climbState::Ready ||
           mPlayer->NowState() == Player2::PlayerState::Jump ||
           (Game::Need().DiveMode == Game::diveModeState::Land && mPlayer->DiveState() >= Player2::diveState::Dive);
}

void Pilot::PressActionButton() {
    const std::optional<Vec2> point = HudKeyTargets(mWorld).action();
    Input& input = mWorld.GetSystem<Input>();
    // While the last tap is still known to the input no new one begins. Down and up are sent
    // together, so no finger is left on the button.
    if (!point || input.FindTouch(kTapFinger)) return;
    input.FingerDown(kTapFinger, *point);
    input.FingerUp(kTapFinger, *point);
}

Reply Pilot::Act() {
    // The button does nothing for two seconds after the last examination.
    constexpr int kTrialFrames = 3 * kFramesPerSecond;
    for (int frame = 0; !IsBusy(); ++frame) {
        if (frame > kTrialFrames) return Reply::Failure("the action button does nothing here");
        PressActionButton();
        mTester.Step();
    }
    // An action can end in three ways: control comes back, a window opens, or the scene has no
    // player any more. The last two also wait until the fade has cleared.
    const auto isOver = [&] {
        const Player2* player = FindPlayer(mWorld);
        if (!player) return !Fade::Need().IsCovering();
        const bool windowIsUp = mWorld.TimeScale() == 0 || !BeachGameGUIManager::Need().guiOffFlg();
        return HasControl(mWorld) || (windowIsUp && !Fade::Need().IsCovering());
    };
    return mTester.StepUntil(isOver, kPatience) ? Reply() : Reply::Failure("the action does not end");
}

Reply Pilot::JumpTowards(Vec2 target) {
    constexpr int kLongestRunUp = 8 * kFramesPerSecond;
    // Reads the player without a null test, so its callers test that first.
    const auto isJumping = [&] { return mPlayer->NowState() == Player2::PlayerState::Jump; };
    for (int frame = 0; !IsStopped() && !isJumping() && frame < kLongestRunUp; ++frame) {
        const bool offered =
            mPlayer->CheckState() == Check::Find && mPlayer->CheckAnim() == Player2::checkAnimState::checkJump;
        const float error = TurnTo(target);
        const bool aimed = std::abs(error) < 5;
        // The button is pressed only when the jump is offered and the heading is within 5 degrees;
        // otherwise the loop keeps turning or running.
        if (offered && aimed) PressActionButton();
        Drive(aimed ? RunOn(error) : TurnOnTheSpot(error));
    }
    if (!mPlayer || !isJumping()) {
        LiftPad();
        return Reply::Failure("no jump was offered on the way");
    }
    // The jump's state ends at the top of the arc, so the flight is over only when the height has settled.
    bool over = false;
    // Near the top of the arc a single frame can be almost level too, so three in a row are
    // needed, each within 2 mm.
    for (int frame = 0, level = 0; level < 3 && frame < kLongestRunUp && !IsStopped(); ++frame) {
        const float height = Position().y;
        // Over the target the thumb comes off, which shortens the jump.
        over = over || glm::distance(Flat(Position()), target) < kPassed + mSpeed * kStoppingTime;
        // Once over the target the thumb stays off, even if the character drifts away again. In
        // the air the error is divided by 3 for gentler steering.
        Drive(over ? std::nullopt : std::optional(RunOn(TurnTo(target) / 3)));
        level = mPlayer && !isJumping() && std::abs(Position().y - height) < 0.002f ? level + 1 : 0;
    }
    ComeToRest();
    return {};
}

Reply Pilot::Push(Handle<SceneObject> block, Vec2 target) {
    constexpr float kLetGoAt = 0.05f, kParked = 0.1f;
    const Vec2 way = target - Flat(block->Position());
    // Rounded to the nearest quarter turn: a way of 100 degrees is pushed along 90.
    const float yaw = std::round(YawOf(AtHeight(way, 0)) / 90) * 90;
    // Signed distance still to go along the push. It turns negative past the target and ignores
    // any offset to the side.
    const auto left = [&] { return glm::dot(target - Flat(block->Position()), Flat(Heading(yaw))); };
    if (Reply turned = Face(yaw); !turned) return turned;

    Headway headway;
    const auto isDone = [&] {
        const bool solved = BeachGameGUIManager::Need().warpFlg() || !block->IsActive();
        // A jammed block ends the run as well. Whether it got far enough is judged after the hands
        // are off.
        return solved || left() < kLetGoAt || headway.Stalls(left());
    };
    if (Reply pushed = RunUntil(isDone, yaw, 120); !pushed) return pushed;
    mTester.Step(kFramesPerSecond / 3);  // Until the hands come off it.
    if (!block || !block->IsActive() || BeachGameGUIManager::Need().warpFlg() || std::abs(left()) < kParked) return {};
    return Reply::Failure("the block stopped at {:.2f} {:.2f}", block->Position().x, block->Position().z);
}

Reply Pilot::PushRound(Handle<SceneObject> piece, float turn) {
    constexpr float kLetGoAt = 0.8f, kParked = 3;  // Degrees.
    constexpr float kLeanPerMetre = 100, kMostLean = 35;
    constexpr float kBehindArm = 5;  // Degrees: the arm is square to the way a little ahead of the character.
    const float sense = turn < 0 ? -1 : 1;
    const Vec2 axis = Flat(piece->Position());
    // The starting distance is the one to keep, so the caller has to place the character first.
    const float radius = glm::distance(Flat(Position()), axis);
    // Along the circle, and leaning in by as much as the character has drifted out.
    const auto course = [&] {
        const Vec2 out = Flat(Position()) - axis;
        // Being 0.1 m too far out adds 10 degrees of lean inwards, and from 0.35 m the lean stays
        // at 35. Too far in leans it outwards.
        const float lean = std::clamp((glm::length(out) - radius) * kLeanPerMetre, -kMostLean, kMostLean);
        return YawOf(AtHeight(out, 0)) + sense * (90 + kBehindArm + lean);
    };
    if (Reply faced = Face(course()); !faced) return faced;

    float left = std::abs(turn), yaw = piece->Euler().y;
    const auto isSolved = [&] { return !piece || !piece->IsActive() || BeachGameGUIManager::Need().warpFlg(); };
    const auto measure = [&] {
        // Adds up the small change since the last reading, so the count carries across the point
        // where yaw wraps round.
        left -= sense * AngleBetween(yaw, piece->Euler().y);
        yaw = piece->Euler().y;
    };
    // Drive is the loop's step expression, so each reading follows a finished frame. The solved
    // test guards the piece, which may have vanished during that frame.
    for (Headway headway; !IsStopped() && !isSolved(); Drive(RunOn(AngleBetween(Yaw(), course()) / 2))) {
        measure();
        if (left < kLetGoAt || headway.Stalls(left)) break;
    }
    ComeToRest();
    if (isSolved()) return {};
    // The piece may have moved on while the character came to rest, so it is read once more before
    // the result is judged.
    measure();
    if (std::abs(left) < kParked) return {};
    return Reply::Failure("it stopped at yaw {:.1f}", piece->LocalEuler().y);
}

Reply Pilot::Climb(float yaw) {
    if (Reply turned = Face(yaw); !turned) return turned;
    // Gently, or a loose block would be pushed away.
    for (int frame = 0; mPlayer->ClimbState() != Player2::climbState::Ready; ++frame) {
        if (IsStopped() || frame > 4 * kFramesPerSecond) return Reply::Failure("no climb is offered");
        Drive(Vec2(0, kCreep));
    }
    ComeToRest();
    // Act does the climb itself: it presses the button that is now offered and waits for the end.
    return Act();
}

}  // namespace tide
