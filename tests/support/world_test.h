#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"
#include "engine/device/working_directory.h"
#include "engine/scene/world.h"

namespace tide {

// A world with the whole engine and every component of the game, with no window and no sound card.
// Assets come from tests/assets and then assets/. The working directory, where saves go, is a fresh temporary folder.
// An error that is logged and not claimed with TakeErrors() fails the test.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    World& GetWorld() { return *mWorld; }
    // Throws the world away and makes a new one, as a fresh start of the program would. The saves stay.
    // `ownAssets` is a folder of tests/assets that is searched first, for files that other tests must not see.
    void Restart(DeviceProfile device = {}, std::string_view ownAssets = {});

    // Loads a scene whose `objects` are given as a YAML list.
    void LoadObjects(std::string_view objects);
    SceneObject& At(std::string_view path) { return mWorld->At(path); }

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // False if it has not come true within the limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    // How many lines of any level have held this text.
    int CountLogged(std::string_view text) const;

private:
    ScopedWorkingDirectory mSaveFolder;
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
    std::unique_ptr<World> mWorld;
};

}  // namespace tide
