/*
 * Answers where the character can get to from the place it stands on. The commands go through
 * WithReach, which makes a Reach or takes the one kept in the tester, and passes it to a judge
 * given as a template argument. The reach command reports what was found, while the claims fail if
 * a spot or point is not as claimed or if the area leaks.
 */
#include "engine/render/image.h"
#include "engine/scene/world.h"
#include "player/player2.h"
#include "playtest/pilot.h"
#include "playtest/playtester.h"
#include "playtest/ways/reach.h"

namespace tide {
namespace {

template <Reply (*judge)(Playtester&, const Reach&, const Arguments&)>
Reply WithReach(Playtester& tester, const Arguments& arguments) {
    const Player2* player = FindPlayer(tester.GetWorld());
    if (!player) return Reply::Failure("there is no character in this scene");
    Playtester::Sweep& sweep = tester.lastSweep;
    const Vec3 start = player->Owner().Position();
    // A kept sweep holds for one frame and one exact start position. Claims made in a row share
    // it, and a change in either value forces a new one.
    if (!sweep.reach || sweep.frame != tester.GetWorld().Frame() || sweep.start != start) {
        sweep = {std::make_shared<Reach>(tester.GetWorld().GetSystem<Physics>(), start), tester.GetWorld().Frame(),
                 start};
    }
    return judge(tester, *sweep.reach, arguments);
}

// A sweep takes a second or two, so a plain play-through passes over the claims that need one.
template <Reply (*judge)(Playtester&, const Reach&, const Arguments&)>
Reply IfSweeping(Playtester& tester, const Arguments& arguments) {
    // The skipped reply has no error, so it counts as a success although nothing was tested.
    return tester.checksGates ? WithReach<judge>(tester, arguments) : Reply({{"skipped", true}});
}

Reply Report(Playtester& tester, const Reach& reach, const Arguments& arguments) {
    Json::Members report{{"points", Json::List({reach.Points().begin(), reach.Points().end()})},
                         {"leaks", reach.Leak().has_value()}};
    if (reach.Leak()) report.emplace_back("leak", *reach.Leak());
    // Without a file name the report ends here. With one, the map is saved too, and topLeft gives
    // the corner that Map filled in.
    if (arguments.Count() == 0) return report;
    Vec2 corner{};
    if (!reach.Map(corner).Save(tester.PathOf(arguments.Word(0)))) return Reply::Failure("cannot write the map");
    report.emplace_back("topLeft", Json::List({corner.x, corner.y}));
    return report;
}

// Both kinds of claim end here once their own test has passed, so a leak fails even a claim that
// was right about its spot or points.
Reply Bounded(const Reach& reach) {
    const std::optional<Vec3> leak = reach.Leak();
    return leak ? Reply::Failure("the area leaks at {:.1f} {:.1f} {:.1f}", leak->x, leak->y, leak->z) : Reply();
}

template <bool wanted>
Reply ClaimSpot(Playtester&, const Reach& reach, const Arguments& arguments) {
    if (reach.Includes(arguments.Triple(0)) == wanted) return Bounded(reach);
    return Reply::Failure("that spot can{} be reached", wanted ? "not" : "");
}

template <bool wanted>
Reply ClaimPoints(Playtester& tester, const Reach& reach, const Arguments& arguments) {
    for (const std::string& name : arguments.From(0)) {
        // A misspelt name would be out of reach for ever.
        if (!tester.GetWorld().FindByName(name)) return Reply::Failure("there is no point {}", name);
        // One name that differs from the claim fails the whole list, and the names after it are
        // not looked at.
        if (reach.Points().contains(name) != wanted)
            return Reply::Failure("{} can{} be reached", name, wanted ? "not" : "");
    }
    return Bounded(reach);
}

// Three numbers fit the WORD... usage as well, because WORD accepts any word. The X Y Z row stands
// before it.
constexpr Command kCommands[] = {
    {"reach", "", Command::Kind::Look, WithReach<Report>},
    {"reach", "FILE", Command::Kind::Look, WithReach<Report>},
    {"reachable", "X Y Z", Command::Kind::Play, IfSweeping<ClaimSpot<true>>},
    {"reachable", "WORD...", Command::Kind::Play, IfSweeping<ClaimPoints<true>>},
    {"unreachable", "X Y Z", Command::Kind::Play, IfSweeping<ClaimSpot<false>>},
    {"unreachable", "WORD...", Command::Kind::Play, IfSweeping<ClaimPoints<false>>},
};

}  // namespace

std::span<const Command> GateCommands() { return kCommands; }

}  // namespace tide
