#include "core/game/fade.h"
#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "player/player2.h"
#include "playtest/pilot.h"
#include "playtest/playtester.h"
#include "stage/area_info.h"

namespace tide {
namespace {

constexpr float kLongestFade = 10;  // Seconds.

// Sets the stage number and the dive mode as the player's way into that scene would have.
void PrepareStage(Game& game, std::string_view scene) {
    constexpr int kStageCount = 10, kLastStage = 9;
    constexpr std::string_view kLastOpenSea = "Standard16", kLastHarbour = "Standard17";
    const auto divesThere = [&](int stage) {
        return AreaOf(stage).underWaterScene == scene ||
               (stage == kLastStage && (scene == kLastOpenSea || scene == kLastHarbour));
    };
    game.DiveMode = Game::diveModeState::Land;
    for (int stage = 0; stage < kStageCount; ++stage) {
        if (!divesThere(stage)) continue;
        if (!divesThere(game.StageNo)) game.StartStage(stage);
        game.DiveMode = Game::diveModeState::ToUnderWater;
        game.DiveSceneNo = scene == kLastOpenSea ? 16 : 17;
        return;
    }
    const std::optional<float> page = Arguments::ParseNumber(scene.substr(scene.find_last_not_of("0123456789") + 1));
    if (page && (scene.starts_with("Standard") || scene.starts_with("FlagHunt"))) game.StartStage(int(*page));
}

template <bool pastTutorial>
Reply Load(Playtester& tester, const Arguments& arguments) {
    const std::string& scene = arguments.Word(0);
    World& world = tester.GetWorld();
    if (!world.HasScene(scene)) return Reply::Failure("there is no scene {}", scene);
    // The first scene fades in on its first frame, which would cancel a switch begun before it.
    if (world.Frame() == 0) tester.Step();
    Game* game = world.FindByType<Game>();
    if (!game) return Reply::Failure("there is no game state in this scene");
    if (pastTutorial) game->SetIsTutorialPlayed(true);
    // The old scene plays on through the fade: ended, as the menu ends it, it starts no dive of its own when the dive
    // mode changes under it.
    if (Player2* player = FindPlayer(world)) player->SetCheckState(Player2::checkState::EndFade);
    PrepareStage(*game, scene);
    game->Save();

    // A switch that the old scene had begun, such as a film's to the next, may come first: then once more.
    for (int tries = 0; tries < 2 && (tries == 0 || world.SceneName() != scene); ++tries) {
        const Handle<SceneObject> witness = world.CreateObject("(old scene)");
        Game::Need().LoadNextSceneFlagAds(scene, true, false);  // As a dive does: it leaves the dive mode alone.
        if (!tester.StepUntil([&] { return !witness; }, kLongestFade))
            return Reply::Failure("the scene does not change");
        tester.Step();
    }
    if (world.SceneName() != scene) return Reply::Failure("{} came up instead", world.SceneName());
    Fade& fade = Fade::Need();
    // A set with no controller of its own has nobody to fade it in.
    if (!fade.IsFading()) fade.FadeIn();
    return tester.StepUntil([&] { return !fade.IsCovering(); }, kLongestFade) ? Reply()
                                                                              : Reply::Failure("it stays dark");
}

Reply SetGimmick(Playtester&, const Arguments& arguments) {
    Game::Need().ItemGimicSet(arguments.Whole(0), arguments.Whole(1), arguments.Whole(2));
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
    {"load", "SCENE", Command::Kind::SetUp, Load<false>},
    {"start", "SCENE", Command::Kind::SetUp, Load<true>},
    {"set", "G I VALUE", Command::Kind::SetUp, SetGimmick},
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
