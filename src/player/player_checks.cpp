/*
 * Finds what lies ahead of the character and turns it into an offer: an action at a check point, a
 * roll, a climb, a retry or the area's end. On land a ray goes down in front, its hits are
 * gathered into a Sounding, and UpdateCheck weighs the point against the stone; under water the
 * first hit alone decides. Soundings also write mCheckState, mClimbState and mGimmickState, but
 * leave check states beyond Find alone. A running action is timed by mClimbAnimTimer, and
 * SetCheckState moves it on and clears the animator's flags.
 */
#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "player/player2.h"
#include "player/point_name.h"

namespace tide {
namespace {

using Kind = Player2::checkAnimState;

constexpr std::string_view kCheckTag = "CheckObject";
constexpr float kFarReach = 1, kNearReach = 0.5f, kRayLift = 7;
constexpr float kUnderWaterReach = 0.75f, kUnderWaterRayLift = 2;
constexpr float kHighestPoint = 2;   // Above the feet.
constexpr float kFallZoneDepth = 1;  // Below them.
constexpr float kBuriedDepth = 1;    // Under the top of a stone.
constexpr float kLowestRoll = 0.3f, kHighestRoll = 1.3f;
constexpr float kActionTime = 1;

// The animator holds the last pose of an action until its flag is cleared.
constexpr std::string_view kActionFlags[] = {"animDashToCheck",      "animDashToCheckUnder", "animSwimToCheck",
                                             "animSwimToCheckUnder", "animDashToRollRight",  "animDashToRollLeft"};

// Panel number to the animation that works the panel; 104, for instance, gives check5. OfferPoint
// takes the first match, so a number should occur once.
constexpr std::pair<int, Kind> kPanels[] = {
    {0, Kind::check5},    {1, Kind::check4s},   {4, Kind::check5},   {100, Kind::check4},  {101, Kind::check2},
    {102, Kind::check2},  {103, Kind::check2},  {104, Kind::check5}, {105, Kind::check3},  {106, Kind::check4},
    {107, Kind::check3},  {200, Kind::check2s}, {201, Kind::check4}, {202, Kind::check5},  {203, Kind::check4},
    {300, Kind::check2s}, {301, Kind::check4},  {302, Kind::check5}, {303, Kind::check2s}, {304, Kind::check4s},
    {305, Kind::check4},
};

// These two panels' points stay in the scene once they are solved.
bool IsPanelSolved(int number) {
    const Game& game = Game::Need();
    return (number == 200 && game.ItemGimicGet(21, 0) != 0) || (number == 303 && game.ItemGimicGet(15, 0) > 2);
}

std::optional<PointName> NameOfCheckPoint(const SceneObject& object) {
    return object.Tag() == kCheckTag ? PointName::Of(object) : std::nullopt;
}

}  // namespace

// False at the area's exit, which ends the probe.
bool Player2::UpdateCheck() {
    Sounding found = SoundAhead(kFarReach);
    // The nearer probe runs only when the far one met neither a point nor the exit. It replaces
    // the whole first sounding, including any stone found there.
    if (!found.point && !found.exit) found = SoundAhead(kNearReach);
    if (found.exit) {
        mCheckState = checkState::End;
        return false;
    }

    if (found.point) {
        // NoticePoint records only objects whose name could be read, so this needs no test before
        // the dereference.
        const PointName name = *PointName::Of(*found.point);
        const float rise = found.pointTop - Height();
        // With the point at 0.5, a stone topping out at 1.5 buries it, and one at 1.25 does not.
        const bool buried = found.stoneTop && *found.stoneTop - found.pointTop >= kBuriedDepth;
        if (rise > 0 && !buried && name.prefix.starts_with("check")) {
            Remember(*found.point, name);
            OfferPoint(name);
        }
        // Here a stone merely has to top out above the point, however far. Returning early also
        // keeps that stone from being offered as a climb, even when the point is not a checkr.
        if (rise > kLowestRoll && rise < kHighestRoll && (!found.stoneTop || *found.stoneTop > found.pointTop)) {
            Remember(*found.point, name);
            if (name.prefix == "checkr") OfferRoll(name.axis);
            return true;
        }
    }
    if (found.stoneTop) OfferClimb(*found.stoneTop);
    return true;
}

Player2::Sounding Player2::SoundAhead(float distance) {
    // Cleared for each sounding, so a gimmick stays on only while a checko point is still being
    // hit.
    mGimmickState = gimmickState::Off;
    Sounding found;
    const Ray ray{Ahead(distance) + kUp * kRayLift, kDown};
    for (const RayHit& hit : GetSystem<Physics>().CastRayAll(ray, Layer::Ground | Layer::Check)) {
        // The climb and check states are reset only when the ray hits something, and only up to
        // Ready and Find, so later stages are not disturbed.
        if (mClimbState <= climbState::Ready) {
            mClimbState = climbState::Run;
            if (!found.stoneTop && CanNotice() && hit.object->Tag() == kStoneTag) found.stoneTop = hit.point.y;
        }
        if (mCheckState <= checkState::Find) {
            mCheckState = checkState::No;
            if (CanNotice()) NoticePoint(*hit.object, hit.point.y, found);
        }
    }
    return found;
}

// The hits come from the top down, so the first point within reach is the best.
void Player2::NoticePoint(SceneObject& point, float top, Sounding& sounding) {
    const std::optional<PointName> name = NameOfCheckPoint(point);
    if (!name) return;
    const float rise = top - Height();
    // A point two or more units above the feet is passed over, which leaves the place free for a
    // lower one.
    if (!sounding.point && top > kNoGround && rise < kHighestPoint) {
        sounding.point = &point;
        sounding.pointTop = top;
    }
    // The exit, the fall zone and the gimmick are taken from every named hit, not just from the
    // chosen point.
    if (name->prefix == "checke") sounding.exit = true;
    // Starts a retry only from No, so staying in the zone does not start it again. A rise of -0.5
    // counts, -1 does not.
    if (name->prefix == "checkf" && mRetryState == retryState::No && rise > -kFallZoneDepth) {
        mRetryState = retryState::Start;
    }
    if (name->prefix == "checko") {
        mGimmickState = gimmickState::On;
        mGimmickObject = point;
        mGimmickName = point.Name();
    }
}

void Player2::Remember(SceneObject& point, const PointName& name) {
    mRollObject = point;
    mObjectName = point.Name();
    mCheckID = name.number;
}

void Player2::Offer(checkAnimState kind) {
    mCheckState = checkState::Find;
    mCheckAnim = kind;
}

void Player2::OfferPoint(const PointName& name) {
    if (name.prefix == "checku") Offer(Kind::checkUp);
    if (name.prefix == "checkd") Offer(Kind::checkDown);
    // Points for going up or down are offered anywhere; jumps and panels need land.
    if (!IsOnLand()) return;
    if (name.prefix == "checkj") Offer(Kind::checkJump);
    if (name.prefix == "checkg" && !IsPanelSolved(name.number)) {
        const auto panel = std::ranges::find(kPanels, name.number, &std::pair<int, Kind>::first);
        // An unlisted panel is still offered, with the animation chosen last.
        Offer(panel == std::end(kPanels) ? mCheckAnim : panel->second);
    }
}

void Player2::UpdateCheckUnderWater() {
    const RayHits hits = GroundBelow(Ahead(kUnderWaterReach) + kUp * kUnderWaterRayLift);
    if (!hits.empty() && mCheckState <= checkState::Find) {
        mCheckState = checkState::No;
        if (const std::optional<PointName> name = CanNotice() ? NameOfCheckPoint(*hits[0].object) : std::nullopt) {
            Remember(*hits[0].object, *name);
            OfferPoint(*name);
        }
    }
    // The state is tested first because asking ActionHasLasted moves the timer on.
    if (mCheckState == checkState::Check && ActionHasLasted(kActionTime)) SetCheckState(checkState::GetStart);
}

void Player2::UpdateCheckTimers() {
    using enum checkState;
    if (!IsActing() || !ActionHasLasted(kActionTime)) return;
    if (mCheckState == Roll) return FinishRoll();
    SetCheckState(mCheckState == Check ? GetStart : UseItemSet);
}

void Player2::SetCheckState(checkState state) {
    // Going from one action straight to another clears the flags too, so the new action's flag has
    // to be set after this call.
    if (IsActing() && state != mCheckState) {
        for (const std::string_view flag : kActionFlags) mAnimator->SetBool(flag, false);
    }
    mCheckState = state;
}

bool Player2::IsActing() const {
    return mCheckState == checkState::Check || mCheckState == checkState::UseItem || mCheckState == checkState::Roll;
}

// Counts this frame too.
bool Player2::ActionHasLasted(float seconds) {
    mClimbAnimTimer += FrameTime();
    return mClimbAnimTimer > seconds;
}

}  // namespace tide
