/*
 * Carries out the commands that play the stage as a player would, by steering a Pilot built afresh
 * for each command. InControl first waits until the character can be moved, and InStage only needs
 * a character to exist. Longer trips go through Travel, which plans a route and hands it to the
 * Pilot leg by leg. Pushing, turning and visiting points first bring the character to a suitable
 * stand and then leave the fine work to the Pilot. A step that fails passes its reply on, and the
 * command ends there.
 */
#include "core/game/game.h"
#include "engine/physics/body.h"
#include "engine/physics/colliders.h"
#include "playtest/fingers.h"
#include "playtest/pilot.h"
#include "playtest/playtester.h"
#include "playtest/ways/approach.h"
#include "playtest/ways/route.h"

namespace tide {
namespace {

using Steering = Reply (*)(Playtester&, Pilot&, const Arguments&);

template <Steering steer>
Reply InStage(Playtester& tester, const Arguments& arguments) {
    Player2* player = FindPlayer(tester.GetWorld());
    if (!player) return Reply::Failure("there is no character to play in this scene");
    Pilot pilot(tester, *player);
    return steer(tester, pilot, arguments);
}

template <Steering steer>
Reply InControl(Playtester& tester, const Arguments& arguments) {
    // Waiting comes before the player is looked up, since the scene may change in the meantime.
    const Reply control = Pilot::AwaitControl(tester);
    return control ? InStage<steer>(tester, arguments) : control;
}

Reply Ready(Playtester& tester, const Arguments&) { return Pilot::AwaitControl(tester); }

Reply Pad(Playtester&, Pilot& pilot, const Arguments& arguments) {
    // Two numbers hold the pad; the single word "off" lifts it. The thumb stays down after the
    // command, so the character keeps moving while later commands step the game.
    if (arguments.Count() == 2) return pilot.HoldPad(arguments.Pair(0)) ? Reply() : Reply::Failure("the pad is hidden");
    pilot.LiftPad();
    return {};
}

Reply Walk(Playtester&, Pilot& pilot, const Arguments& arguments) {
    if (arguments.Count() % 2) return Reply::Failure("an X has no Z");
    // The last pair is left out of the loop, because the character stops there. Of six numbers the
    // first two pairs are run through.
    for (int i = 0; i + 2 < arguments.Count(); i += 2) {
        if (Reply passed = pilot.WalkTo(arguments.Pair(i), true); !passed) return passed;
    }
    return pilot.WalkTo(arguments.Pair(arguments.Count() - 2));
}

Reply Face(Playtester&, Pilot& pilot, const Arguments& arguments) {
    if (arguments.Count() == 1) return pilot.Face(arguments.Number(0));
    // The character's own height remains in the difference, so only its direction over the ground
    // is of use.
    return pilot.Face(YawOf(AtHeight(arguments.Pair(0), 0) - pilot.Position()));
}

Reply Act(Playtester&, Pilot& pilot, const Arguments&) { return pilot.Act(); }
Reply Jump(Playtester&, Pilot& pilot, const Arguments& arguments) { return pilot.JumpTowards(arguments.Pair(0)); }
Reply Climb(Playtester&, Pilot& pilot, const Arguments& arguments) { return pilot.Climb(arguments.Number(0)); }

Reply Travel(Playtester& tester, Pilot& pilot, const Destination& destination) {
    const std::optional<std::vector<Leg>> legs =
        FindRoute(tester.GetWorld().GetSystem<Physics>(), pilot.Position(), destination);
    if (!legs) return Reply::Failure("there is no way there on foot");
    for (std::size_t i = 0; i < legs->size(); ++i) {
        const Leg& leg = (*legs)[i];
        // Directions are taken between the planned corners; only the first leg starts from where
        // the character really stands.
        const Vec3 from = i ? (*legs)[i - 1].end : pilot.Position();
        // A slight bend is taken at a run. At any other corner the character stops, so as not to cut it.
        const bool runsOn = i + 1 < legs->size() && !(*legs)[i + 1].climbs &&
                            std::abs(AngleBetween(YawOf(leg.end - from), YawOf((*legs)[i + 1].end - leg.end))) < 15;
        // A climb faces the nearest quarter turn, so a leg at 84 degrees is climbed at 90.
        Reply done =
            leg.climbs ? pilot.Climb(std::round(YawOf(leg.end - from) / 90) * 90) : pilot.WalkTo(Flat(leg.end), runsOn);
        if (!done) return done;
    }
    return {};
}

Reply GoToSpot(Playtester& tester, Pilot& pilot, Vec2 target, std::optional<float> height) {
    // With no height given a spot on any level will do. Otherwise it must lie within 0.6 m, which
    // tells a ledge from the ground below it.
    const auto isLevel = [&](Vec3 spot) { return !height || std::abs(spot.y - *height) < 0.6f; };
    // The route may end anywhere within 0.5 m of the target; the walk after it closes the rest.
    const Reply near = Travel(tester, pilot, {AtHeight(target, 0), 0.5f, isLevel});
    return near ? pilot.WalkTo(target) : near;
}

Reply GoTo(Playtester& tester, Pilot& pilot, const Arguments& arguments) {
    if (arguments.Count() == 2) return GoToSpot(tester, pilot, arguments.Pair(0), std::nullopt);
    // With three numbers the middle one is the height, and the other two give the place on the
    // ground.
    return GoToSpot(tester, pilot, Flat(arguments.Triple(0)), arguments.Number(1));
}

Reply GoToPoint(Playtester& tester, Pilot& pilot, const Arguments& arguments) {
    World& world = tester.GetWorld();
    const Handle<SceneObject> point = FindObject(world, arguments.Word(0));
    if (!point || !point->IsActive()) return Reply::Failure("{} is hidden or missing", arguments.Word(0));

    // Under water the character glides over all that lies on the bed.
    if (IsUnderWater()) {
        constexpr float kStandOff = 0.75f;
        // Flattened, so that the stand-off is measured over the bed and not along a slope towards
        // the point.
        const Vec3 way = AtHeight(Flat(MiddleOf(*point) - pilot.Position()), 0);
        if (Reply near = pilot.WalkTo(Flat(MiddleOf(*point) - Normalized(way) * kStandOff)); !near) return near;
        if (Reply turned = pilot.Face(YawOf(MiddleOf(*point) - pilot.Position())); !turned) return turned;
    } else {
        constexpr float kFurthestStand = 6;
        const Footing footing(world.GetSystem<Physics>(), 0);
        float yaw = 0;
        // The route search calls this for the spots it considers. It also leaves the yaw of the
        // last spot that passed in the variable, for the turn after arrival.
        const auto finds = [&](Vec3 spot) {
            const std::optional<float> found = YawThatFinds(footing, spot, *point);
            yaw = found.value_or(yaw);
            return found.has_value();
        };
        const Reply arrived = Travel(tester, pilot, {MiddleOf(*point), kFurthestStand, finds});
        if (!arrived) return arrived;
        // Turning towards an exit ends the area before the turn is done.
        if (Reply turned = pilot.Face(yaw); !turned && !pilot.Finds(*point)) return turned;
    }
    // The route relied on a calculated view of the point; this asks the game's own probe.
    return pilot.Finds(*point) ? Reply() : Reply::Failure("the character stands before it and does not find it");
}

Reply Push(Playtester& tester, Pilot& pilot, const Arguments& arguments) {
    constexpr float kStandOff = 1.1f, kAlreadyThere = 0.1f;
    const Handle<SceneObject> block = FindObject(tester.GetWorld(), arguments.Word(0));
    if (!block) return Reply::Failure("there is no object {}", arguments.Word(0));
    const Vec2 target = arguments.Pair(1), way = target - Flat(block->Position());
    if (glm::length(way) < kAlreadyThere) return {};
    // The stand is behind the block on the quarter turn nearest to the way, by the same rounding
    // that Pilot::Push uses, so both agree on the side.
    const Vec3 behind = MiddleOf(*block) - Heading(std::round(YawOf(AtHeight(way, 0)) / 90) * 90) * kStandOff;
    // The walk is skipped if the character is already within 0.3 m of the stand and no higher than
    // the block's middle. Higher up it may be standing on the block.
    if (glm::distance(Flat(pilot.Position()), Flat(behind)) > 0.3f || pilot.Position().y > behind.y) {
        // With the 0.6 m that GoToSpot allows, this accepts ground from 0.9 m below the block's
        // origin to 0.3 m above it.
        if (Reply there = GoToSpot(tester, pilot, Flat(behind), block->Position().y - 0.3f); !there) return there;
    }
    return pilot.Push(block, target);
}

// The middles of the solid colliders below the piece that stand out from its axis.
void CollectArms(const SceneObject& part, Vec2 axis, std::vector<Vec3>& arms) {
    constexpr float kShortestArm = 0.5f;
    // An inactive part ends the search for everything below it too.
    if (!part.IsActive()) return;
    const Collider* collider = part.Get<Collider>();
    // Triggers are passed over, as there is nothing solid to push against.
    if (collider && !collider->IsTrigger() && glm::distance(Flat(MiddleOf(part)), axis) > kShortestArm) {
        arms.push_back(MiddleOf(part));
    }
    for (int child = 0; child < part.ChildCount(); ++child) CollectArms(part.Child(child), axis, arms);
}

Reply Turn(Playtester& tester, Pilot& pilot, const Arguments& arguments) {
    constexpr float kGripBeyondMiddle = 0.25f, kStandOff = 0.65f, kAlreadyThere = 2;
    const Handle<SceneObject> piece = FindObject(tester.GetWorld(), arguments.Word(0));
    if (!piece) return Reply::Failure("there is no object {}", arguments.Word(0));
    // Signed, so its sign also picks the side of the arm to push from. It is read from the piece
    // on every call.
    const auto left = [&] { return AngleBetween(piece->LocalEuler().y, arguments.Number(1)); };
    if (std::abs(left()) < kAlreadyThere) return {};

    const Vec2 axis = Flat(piece->Position());
    std::vector<Vec3> arms;
    CollectArms(*piece, axis, arms);
    if (arms.empty()) return Reply::Failure("it has no arm");
    // The nearest arm is taken, which keeps the walk to it short.
    const Vec3 arm = std::ranges::min(arms, {}, [&](Vec3 middle) { return glm::distance(middle, pilot.Position()); });
    const Vec2 out = Flat(arm) - axis;
    // Square to the arm, in the direction in which its end has to move.
    const Vec3 outward = Normalized(AtHeight(out, 0)), onward = Heading(YawOf(outward) + (left() < 0 ? -90 : 90));
    // On the circle of the grip, so that the push can keep to the distance at which it begins.
    const Vec3 behind = Normalized(outward * glm::length(out) - onward * kStandOff);
    // For an arm whose middle is 1 m out, the character stands 1.25 m from the axis and about 33
    // degrees behind the arm.
    const Vec2 stand = axis + Flat(behind) * (glm::length(out) + kGripBeyondMiddle);
    if (Reply there = GoToSpot(tester, pilot, stand, std::nullopt); !there) return there;
    // Measured again here, in case the piece turned during the walk.
    return pilot.PushRound(piece, left());
}

// Whether a run from here to there would keep clear of everything that rolls, if that keeps its velocity.
bool IsGapAhead(World& world, Vec2 from, Vec2 to) {
    constexpr float kSetOff = 0.35f, kPace = 3.5f, kBerth = 1.3f, kTick = 0.05f;
    const float seconds = glm::distance(from, to) / kPace;
    for (const Body* body : world.FindAllByType<Body>()) {
        if (!body->Owner().Tag().starts_with("PunchObject")) continue;
        // Goes through the run in ticks of 0.05 seconds: 7 m take 2 seconds, so about 40 ticks. No
        // distance means no ticks, and the answer is then true.
        for (float time = 0; time < seconds; time += kTick) {
            // The set-off time is added for the rolling object alone: when the runner is 1 second
            // on its way, the object has rolled for 1.35 seconds.
            const Vec3 ball = body->Owner().Position() + body->Velocity() * (kSetOff + time);
            if (glm::distance(Flat(ball), glm::mix(from, to, time / seconds)) < kBerth) return false;
        }
    }
    return true;
}

Reply Cross(Playtester& tester, Pilot& pilot, const Arguments& arguments) {
    constexpr int kReactionFrames = 12;
    constexpr float kPatience = 10;  // Seconds.
    const Vec2 target{arguments.Number(0), arguments.Number(1)};
    // Facing the target before the wait means that the run need not begin with a turn when the gap
    // comes.
    if (Reply faced = pilot.Face(YawOf(AtHeight(target - Flat(pilot.Position()), 0))); !faced) return faced;
    const auto isGap = [&] { return IsGapAhead(tester.GetWorld(), Flat(pilot.Position()), target); };
    if (!tester.StepUntil(isGap, kPatience)) return Reply::Failure("no gap came");
    tester.Step(kReactionFrames);
    return pilot.WalkTo(target);
}

Reply Select(Playtester& tester, Pilot&, const Arguments& arguments) {
    const Game& game = Game::Need();
    // The item is selected already, so no tap is sent.
    if (game.ItemNumberGet(game.touchItemNumber) == arguments.Whole(0)) return {};
    for (int slot = 0; slot < kItemSlotCount; ++slot) {
        if (game.ItemNumberGet(slot) != arguments.Whole(0)) continue;
        return Tap(tester, tester.GetWorld().At(fmt::format("/BeachGameGUI/Main/Item0{}", slot)));
    }
    return Reply::Failure("item {} is not in the inventory", arguments.Whole(0));
}

// Must not wait for control first: an open window withholds control, so the wait would run out.
Reply Close(Playtester& tester, const Arguments&) {
    SceneObject* button = nullptr;
    const auto isUp = [&] {
        // The item window is looked for first, so it is the one closed if both are up.
        button = FindButton(tester, "CloseItemGUI");
        if (!button) button = FindButton(tester, "CloseTalk00GUI");
        return button != nullptr;
    };
    if (!tester.StepUntil(isUp, 10)) return Reply::Failure("no item or talk window is open");
    return Tap(tester, *button);
}

Reply Panel(Playtester& tester, const Arguments& arguments) {
    constexpr int kBetweenPresses = 12;  // Frames.
    for (int i = 0; i < arguments.Count(); ++i) {
        const std::string name = fmt::format("0{}", arguments.Whole(i));
        const SceneObject* button = nullptr;
        // Looks at the panel afresh on each call, because it may not be up yet. The pointer it
        // fills in is set once the wait below succeeds.
        const auto isUp = [&] {
            const SceneObject& main = tester.GetWorld().At("/BeachGameGUI/Main");
            for (int child = 0; child < main.ChildCount(); ++child) {
                const SceneObject& panel = main.Child(child);
                if (panel.IsActive() && panel.Name().starts_with("Button_")) button = panel.Find(name);
            }
            return button != nullptr;
        };
        // Asked before each press and not just once, since the press before may have started
        // something that takes control away.
        if (Reply control = Pilot::AwaitControl(tester); !control) return control;
        if (!tester.StepUntil(isUp, 1)) return Reply::Failure("no panel with a button {} is up", arguments.Whole(i));
        if (Reply tapped = Tap(tester, *button); !tapped) return tapped;
        tester.Step(kBetweenPresses);
    }
    return {};
}

constexpr Command::Kind kPlay = Command::Kind::Play;
// Forms of one name share a function, which tells them apart by the number of arguments.
constexpr Command kCommands[] = {
    {"pad", "X Y", kPlay, InStage<Pad>},
    {"pad", "off", kPlay, InStage<Pad>},
    {"ready", "", kPlay, Ready},
    {"walk", "X Z...", kPlay, InControl<Walk>},
    {"face", "YAW", kPlay, InControl<Face>},
    {"face", "X Z", kPlay, InControl<Face>},
    {"go", "X Z", kPlay, InControl<GoTo>},
    {"go", "X Y Z", kPlay, InControl<GoTo>},
    {"go", "PATH", kPlay, InControl<GoToPoint>},
    {"act", "", kPlay, InControl<Act>},
    {"jump", "X Z", kPlay, InControl<Jump>},
    {"cross", "X Z", kPlay, InControl<Cross>},
    {"climb", "YAW", kPlay, InControl<Climb>},
    {"push", "PATH X Z", kPlay, InControl<Push>},
    {"turn", "PATH YAW", kPlay, InControl<Turn>},
    {"select", "ITEM", kPlay, InControl<Select>},
    {"close", "", kPlay, Close},
    {"panel", "BUTTON...", kPlay, Panel},
};

}  // namespace

std::span<const Command> PlayCommands() { return kCommands; }

}  // namespace tide
