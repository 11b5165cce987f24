/*
 * Sets up a situation by moving the character or handing out an item directly, without touches.
 * WithPlayer finds the character for the commands and fails in a scene without one. The visit
 * command puts the character at one candidate spot after another, lets the game run a few frames
 * each time, and asks a Pilot whether the point has been found.
 */
#include "engine/physics/body.h"
#include "player/player2.h"
#include "playtest/pilot.h"
#include "playtest/playtester.h"
#include "playtest/ways/approach.h"
#include "stage/beach_game_gui_manager.h"

namespace tide {
namespace {

constexpr int kSettlingFrames = 4;

template <Reply (*setUp)(Playtester&, Player2&, const Arguments&)>
Reply WithPlayer(Playtester& tester, const Arguments& arguments) {
    Player2* player = FindPlayer(tester.GetWorld());
    return player ? setUp(tester, *player, arguments) : Reply::Failure("there is no character in this scene");
}

void Put(Player2& player, Vec3 position, float yaw) {
    const bool isAshore = position.y > -0.1f;
    // Swimming is ended before the move if the new place is above -0.1, so the character does not
    // arrive on land still in the swimming state.
    if (isAshore && player.NowState() == Player2::PlayerState::Swim) player.Swim_Reset();
    player.Owner().SetPosition(position);
    // Without this the speed of an earlier fall or run would carry on at the new place.
    player.Owner().Need<Body>().SetVelocity({});
    player.SetAngle(yaw);
}

Reply Place(Playtester&, Player2& player, const Arguments& arguments) {
    Put(player, arguments.Triple(0), arguments.Number(3));
    return {};
}

// Tries spots all round the point, the nearest first.
Reply Visit(Playtester& tester, Player2& player, const Arguments& arguments) {
    const Handle<SceneObject> point = FindObject(tester.GetWorld(), arguments.Word(0));
    if (!point || !point->IsActive()) return Reply::Failure("{} is hidden or missing", arguments.Word(0));
    const Handle<Player2> visitor = player;
    const Vec3 middle = MiddleOf(*point);
    const auto tryAt = [&](Vec3 spot, float yaw) {
        Put(*visitor, spot, yaw);
        tester.Step(kSettlingFrames);
        return Pilot(tester, *visitor).Finds(*point);
    };

    const Footing footing(tester.GetWorld().GetSystem<Physics>(), 0.32f);
    for (const float distance : {1.0f, 0.75f, 1.4f, 1.8f, 2.3f, 3.0f, 4.0f}) {
        // Eight directions at seven distances make up to 56 spots, with four frames for each one
        // tried.
        for (const float turn : {0, 180, 90, 270, 45, 135, 225, 315}) {
            const float yaw = point->Euler().y + turn;
            // The spot lies back from the point along the yaw, so a character with that yaw faces
            // the point.
            const Vec3 above = middle - Heading(yaw) * distance + kUp;
            if (IsUnderWater()) {
                // Under water there is no ground to look for, so the character keeps its present
                // height.
                if (tryAt(AtHeight(Flat(above), visitor->Owner().Position().y), yaw)) return {};
            } else if (const std::optional<Vec3> spot = footing.Land(above)) {
                // Spots without a yaw that finds the point are dropped here, which saves the
                // frames of a real try. The game's own probe still has the last word.
                const std::optional<float> facing = YawThatFinds(footing, *spot, *point);
                if (facing && tryAt(*spot, *facing)) return {};
            }
        }
    }
    return Reply::Failure("there is no spot from which {} is found", arguments.Word(0));
}

Reply Give(Playtester&, Player2&, const Arguments& arguments) {
    BeachGameGUIManager::Need().CheckItemSet(arguments.Whole(0));
    BeachGameGUIManager::Need().CheckItemDisp();
    return {};
}

constexpr Command kCommands[] = {
    {"place", "X Y Z YAW", Command::Kind::SetUp, WithPlayer<Place>},
    {"visit", "PATH", Command::Kind::SetUp, WithPlayer<Visit>},
    {"give", "ITEM", Command::Kind::SetUp, WithPlayer<Give>},
};

}  // namespace

std::span<const Command> PlacingCommands() { return kCommands; }

}  // namespace tide
