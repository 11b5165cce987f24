#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

Reply Load(Playtester& tester, const Arguments& arguments) {
    World& world = tester.GetWorld();
    if (!world.HasScene(arguments.Word(0))) return Reply::Failure("there is no scene {}", arguments.Word(0));
    world.LoadSceneNow(arguments.Word(0));
    tester.Step(90);
    return {};
}

template <Reply (*change)(SceneObject&, const Arguments&)>
Reply OnObject(Playtester& tester, const Arguments& arguments) {
    SceneObject* object = FindObject(tester.GetWorld(), arguments.Word(0));
    return object ? change(*object, arguments) : Reply::Failure("there is no object {}", arguments.Word(0));
}

template <bool shown>
Reply SetShown(SceneObject& object, const Arguments&) {
    object.SetActive(shown);
    return {};
}

Reply Move(SceneObject& object, const Arguments& arguments) {
    object.SetPosition(arguments.Triple(1));
    if (arguments.Count() > 4) object.SetLocalEuler(arguments.Triple(4));
    return {};
}

Reply Animate(SceneObject& object, const Arguments& arguments) {
    object.Need<Animator>().Play(arguments.Word(1));
    return {};
}

Reply Send(SceneObject& object, const Arguments& arguments) {
    Argument argument;
    if (arguments.Count() > 2) {
        const std::optional<float> number = Arguments::ParseNumber(arguments.Word(2));
        argument = number ? Argument(*number) : Argument(arguments.Word(2));
    }
    object.Send(arguments.Word(1), argument);
    return {};
}

constexpr Command kCommands[] = {
    {"load", "SCENE", Command::Kind::SetUp, Load},
    {"show", "PATH", Command::Kind::SetUp, OnObject<SetShown<true>>},
    {"hide", "PATH", Command::Kind::SetUp, OnObject<SetShown<false>>},
    {"move", "PATH X Y Z", Command::Kind::SetUp, OnObject<Move>},
    {"move", "PATH X Y Z PITCH YAW ROLL", Command::Kind::SetUp, OnObject<Move>},
    {"animate", "PATH WORD", Command::Kind::SetUp, OnObject<Animate>},
    {"send", "PATH HANDLER", Command::Kind::SetUp, OnObject<Send>},
    {"send", "PATH HANDLER WORD", Command::Kind::SetUp, OnObject<Send>},
};

}  // namespace

std::span<const Command> SetUpCommands() { return kCommands; }

}  // namespace tide
