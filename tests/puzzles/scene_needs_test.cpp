/*
 * Loads each scene that the puzzle areas name and checks that what their puzzles rely on is there:
 * objects, points, animator states, bodies, camera states, sounds and texts. ScenesWithPuzzles
 * gathers the scene names from the areas of the map groups, and each name becomes a test case of
 * its own. Within a case the unmet needs are collected into one message, so that a single run
 * shows the whole list.
 */
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "puzzles/areas.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"
#include "support/world_test.h"

namespace tide {
namespace {

using puzzles::Need;

class SceneNeedsTest : public WorldTest, public testing::WithParamInterface<std::string_view> {
protected:
    // `object` stays null when the need has no path or the path finds nothing. State and Body test
    // it before use, so they then count as unmet.
    bool IsMet(const Need& need) {
        Assets& assets = GetWorld().GetAssets();
        const SceneObject* object = need.path.empty() ? nullptr : GetWorld().Find(need.path);
        switch (need.kind) {
            case Need::Kind::Object: return object;
            case Need::Kind::Point: return GetWorld().FindByName(need.name);
            case Need::Kind::State: return object && HasState(*object, need.name);
            case Need::Kind::Body: return object && object->Get<Body>();
            case Need::Kind::CameraState: return HasState(BeachGameGUIManager::Need().DemoCamera()->Owner(), need.name);
            case Need::Kind::Sound: return SoundManager::Need().PlaySE(need.name, SoundManager::BGMType::Secondary);
            // Both languages must have the text; one that exists only under Text/en is reported as
            // missing.
            case Need::Kind::Text: return assets.Text("Text/en/" + need.name) && assets.Text("Text/jp/" + need.name);
        }
        return false;
    }

    static bool HasState(const SceneObject& object, std::string_view state) {
        const Animator* animator = object.Get<Animator>();
        return animator && animator->HasState(state);
    }
};

TEST_P(SceneNeedsTest, HoldsAllThatItsPuzzlesName) {
    // Skipping comes before the load, so that a failure of LoadSceneNow always concerns a scene
    // whose asset exists.
    if (!GetWorld().GetAssets().Has(fmt::format("Scenes/{}", GetParam())))
        GTEST_SKIP() << "There is no such scene yet.";
    ASSERT_TRUE(GetWorld().LoadSceneNow(GetParam()));
    std::string missing;
    for (const Need& need : puzzles::FindArea(GetParam())->puzzles.needs) {
        if (!IsMet(need)) missing += fmt::format("\n{} {} {}", EnumName(need.kind), need.path, need.name);
    }
    EXPECT_TRUE(missing.empty()) << "Missing:" << missing;
}

std::vector<std::string_view> ScenesWithPuzzles() {
    std::vector<std::string_view> scenes;
    for (const puzzles::MapGroup& group : puzzles::MapGroups()) {
        for (const puzzles::Area& area : group.areas) scenes.push_back(area.scene);
    }
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(, SceneNeedsTest, testing::ValuesIn(ScenesWithPuzzles()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tide
