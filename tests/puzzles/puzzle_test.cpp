#include "puzzles/puzzle_test.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "core/screen/auto_text_setter.h"
#include "engine/physics/body.h"
#include "player/character_model_manager.h"

namespace tide {
namespace {

using puzzles::Need;

// Gives each state a short length so that waiting for an animation takes few frames. YAML allows
// the trailing comma, and an empty set gives {}.
std::string StatesYaml(const std::set<std::string>& states) {
    std::string yaml;
    for (const std::string& state : states) yaml += state + ": {length: 0.1}, ";
    return "{" + yaml + "}";
}

struct StandIn {
    // Walks down a path and creates what is not there yet. "/Gimic01/stone" gives the child
    // "Gimic01" and goes on with "/stone". The path has to begin with a slash, since its first
    // character is dropped unread.
    StandIn& Reach(std::string_view path) {
        if (path.empty()) return *this;
        // On the last part find returns npos, which is cut to the length, so the rest is empty and
        // the walk ends.
        const std::size_t end = std::min(path.find('/', 1), path.size());
        return children[std::string(path.substr(1, end - 1))].Reach(path.substr(end));
    }

    std::string Yaml(std::string_view name) const {
        std::string yaml = fmt::format("{{name: {}, active: {}, ", name, isShown);
        if (!states.empty()) yaml += "Animator: {states: " + StatesYaml(states) + "}, ";
        if (hasBody) yaml += "Body: {gravity: false}, BoxCollider: {}, ";
        yaml += "children: [";
        for (const auto& [childName, child] : children) yaml += child.Yaml(childName) + ", ";
        return yaml + "]}";
    }

    std::map<std::string, StandIn> children;
    std::set<std::string> states;
    bool hasBody = false;
    bool isShown = true;
};

// Those of its spare points too.
puzzles::Needs AllNeeds(const puzzles::Area& area) {
    puzzles::Needs needs = area.puzzles.needs;
    // Needs that occur twice do no harm, because the tree and the sets merge them.
    for (const puzzles::CheckPoint& point : area.puzzles.points) needs = needs + puzzles::Puzzle(point).needs;
    return needs;
}

std::string StandInScene(const puzzles::Area& area, bool objectsStartShown) {
    StandIn root;
    std::set<std::string> cameraStates;
    for (const Need& need : AllNeeds(area)) {
        switch (need.kind) {
            // Only objects named as such follow the flag. Parents created on the way stay shown,
            // or they would hide everything below them.
            case Need::Kind::Object: root.Reach(need.path).isShown = objectsStartShown; break;
            case Need::Kind::Point: root.Reach("/Points/" + need.name); break;
            case Need::Kind::State: root.Reach(need.path).states.insert(need.name); break;
            case Need::Kind::Body: root.Reach(need.path).hasBody = true; break;
            case Need::Kind::CameraState: cameraStates.insert(need.name); break;
            default: break;
        }
    }
    // An underwater area gets no warp points, since the condition fails at once.
    for (int point = 0; point < kWarpPointCount && !area.underWater; ++point) {
        root.Reach(fmt::format("/BeachMap0{}/teleport/tele00{}", area.stages[0], point));
    }
    // The start at z 50 is where Examine puts the character back after wading.
    std::string yaml =
        "- {name: Sky}\n- {prefab: Stage, with: {start: [0, 0, 50], cameraScenes: " + StatesYaml(cameraStates) + "}}\n";
    for (const auto& [name, object] : root.children) yaml += "- " + object.Yaml(name) + "\n";
    return yaml;
}

}  // namespace

PuzzleTest::PuzzleTest() {
    LoadObjects("- prefab: Managers");
    GetGame().SetIsTutorialPlayed(true);
}

// Texts and pictures come with the real scenes, and are checked with them.
PuzzleTest::~PuzzleTest() {
    // Any other error that was logged fails the test, even when all its expectations held.
    for (const std::string& error : TakeErrors()) {
        if (!error.starts_with("Missing:Text") && error.find("item_0") == error.npos) ADD_FAILURE() << error;
    }
}

void PuzzleTest::Start(std::string_view scene, const Items& items) {
    GetGame().StageNo = puzzles::FindArea(scene)->stages.back();
    GetGame().ItemAllReset();
    for (int slot = 0; slot < std::ssize(items); ++slot) GetGame().ItemNumberSet2(slot, items[slot]);
    // Saving before the scene loads makes the file agree with the progress in memory, so Saved()
    // starts from the same items.
    GetGame().Save();
    Enter(scene);
}

void PuzzleTest::Enter(std::string_view scene) {
    mArea = puzzles::FindArea(scene);
    GetGame().DiveMode = mArea->underWater ? Game::diveModeState::UnderWater : Game::diveModeState::Land;
    // The text is replaced on each call, so it has to be in place before the step that loads the
    // scene.
    GetWorld().GetAssets().Provide("Scenes/StandIn", "objects:\n" + StandInScene(*mArea, mObjectsStartShown));
    GetGame().NextSceneName = "StandIn";
    GetGame().CompleteFadeOut();
    Step();
    GetGame().IsGame = false;
    // The character comes with the scene, so this can only be done after the step. A kinematic
    // body stays where the tests put it.
    Player().Owner().Need<Body>().SetKinematic(true);
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(StepUntil([] { return Hud().guiOffFlg(); }));
}

Player2& PuzzleTest::Player() { return CharacterModelManager::Need().GetCharaData(0); }

PuzzleTest::Items PuzzleTest::Carried(const Progress& progress) {
    Items items;
    // Items have to lie without gaps, because the count ends at the first kNoItem. With all slots
    // taken, the read past the last one has to give kNoItem too.
    while (progress.ItemNumberGet(std::ssize(items)) != kNoItem)
        items.push_back(progress.ItemNumberGet(std::ssize(items)));
    return items;
}

Progress PuzzleTest::Saved() {
    // Loads into a separate object, so looking at the file does not change the running game.
    Progress progress;
    SaveData().Load(progress);
    return progress;
}

void PuzzleTest::Select(int item) {
    const Items items = Carried();
    // Of several equal items the first slot is selected. An item that is not carried is reported
    // and leaves nothing selected, just as kNoItem does.
    const auto slot = std::ranges::find(items, item);
    EXPECT_EQ(slot == items.end(), item == kNoItem) << "Item " << item << " is not carried.";
    GetGame().touchItemNumber = slot == items.end() ? -1 : int(slot - items.begin());
}

void PuzzleTest::Find(std::string_view point) {
    Player().SetObjectName(point);
    // The number follows a prefix of six characters: "checkd001" gives 1. A name without digits
    // there makes stoi throw.
    Player().SetCheckID(std::stoi(std::string(point.substr(6))));
    Player().SetRollObject(GetWorld().FindByName(point));
}

void PuzzleTest::Examine(std::string_view point, int item) {
    Select(item);
    if (point.starts_with("checki")) {
        // At -0.5 the game itself has to find the point and offer the item, so Find is not used.
        // The character is back at height 0 before the use begins.
        Player().Owner().SetLocalPosition({0, -0.5f, 50});
        Step();
        EXPECT_EQ(Player().CheckState(), checkState::Item);
        EXPECT_EQ(Player().ObjectName(), point);
        Player().Owner().SetLocalPosition({0, 0, 50});
        Player().SetCheckState(checkState::UseItemSet);
    } else {
        Find(point);
        Player().SetCheckState(checkState::GetStart);
    }
    Step();
}

void PuzzleTest::StandAtZone(std::string_view zone) {
    Player().SetGimmickState(Player2::gimmickState::On);
    Player().SetGimmickName(zone);
    Player().SetGimmickObject(GetWorld().FindByName(zone));
    Step();
}

void PuzzleTest::StandAtPanel(std::string_view point) {
    const auto panel =
        std::ranges::find(mArea->puzzles.panels, point, [](const auto& row) { return row.point.Name(); });
    ASSERT_NE(panel, mArea->puzzles.panels.end());
    // Press builds its button names from this layout, so a panel has to be stood at before the
    // first press.
    mLayout = std::ranges::find(puzzles::kPanelLayouts, panel->kind, &puzzles::PanelLayout::kind);
    Find(point);
    Player().SetCheckAnim(panel->kind);
    Player().SetCheckState(checkState::Find);
    Step();
    EXPECT_TRUE(At(mLayout->path).IsActive());
}

void PuzzleTest::StepOnStone(int number) {
    Player().SetCheckID(number);
    Player().SetRideState(Player2::rideState::Ride0);
    Step();
}

void PuzzleTest::Press(const std::vector<int>& buttons) {
    constexpr int kLongestMotion = 100;
    for (const int button : buttons) {
        Hud().Call(fmt::format("{}_0{}", mLayout->name, button));
        // Runs up to 100 frames for the motion a press may start, but stops as soon as guiOffFlg
        // drops or a scene begins, so that the caller sees that moment.
        for (int frame = 0; frame < kLongestMotion && Hud().guiOffFlg() && !Hud().warpFlg(); ++frame) Step();
    }
}

void PuzzleTest::WalkAway() {
    // Only the state at a panel is ended here. Any other state belongs to something still running,
    // which has to finish by itself.
    if (Player().CheckState() == checkState::Find) Player().SetCheckState(checkState::No);
    Player().SetGimmickState(Player2::gimmickState::Off);
    StepSeconds(0.4f);
}

std::string PuzzleTest::TakeTalk() {
    // An empty key means that no talk was open, which tests read as no refusal.
    if (!At("/BeachGameGUI/Talk00").IsActive()) return {};
    Hud().CloseTalk00GUI();
    return At("/BeachGameGUI/Talk00/Canvas/Text").Need<AutoTextSetter>().textFileName;
}

void PuzzleTest::PlayOut() {
    // Open windows are closed first, since the wait below could not end while one holds the
    // character. A scene may bring up a talk of its own at its end, so the talk is closed once
    // more after the wait.
    TakeTalk();
    if (At("/BeachGameGUI/Main/WindowItem").IsActive()) Hud().CloseItemGUI();
    WalkAway();
    EXPECT_TRUE(StepUntil(
        [&] { return Player().CheckState() == checkState::No && !Hud().warpFlg() && !At("/DemoCamera").IsActive(); }));
    TakeTalk();
}

}  // namespace tide
