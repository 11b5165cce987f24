/*
 * Owns the game world of a test and records what it logs, so that an error left in the record at
 * the end fails the test.
 */
#include "support/world_test.h"

#include "app/tidebound.h"
#include "engine/device/machine.h"

namespace tide {

WorldTest::WorldTest() {
    Log::SetSink(
        [this](LogLevel level, std::string_view line) {
            mLines.emplace_back(line);
            if (level == LogLevel::Error) mErrors.emplace_back(line);
        },
        LogLevel::Debug);
    Restart();
}

WorldTest::~WorldTest() {
    // The world goes while the sink is still set, so errors logged during its destruction count
    // too. The sink holds this object and must be removed before it dies.
    mWorld.reset();
    Log::SetSink({});
    for (const std::string& error : mErrors) ADD_FAILURE() << "Logged error: " << error;
}

void WorldTest::Restart(DeviceProfile device, std::string_view ownAssets) {
    mWorld.reset();
    Log::Reset();
    std::vector<std::string> roots{ProgramDirectory() + "test-assets"};
    // With "stage", the list becomes test-assets/stage followed by test-assets.
    if (!ownAssets.empty()) roots.insert(roots.begin(), fmt::format("{}/{}", roots.front(), ownAssets));
    mWorld = CreateGameWorld(std::move(device), std::move(roots));
}

void WorldTest::LoadObjects(std::string_view objects) {
    mWorld->GetAssets().Provide("Scenes/Test", fmt::format("objects:\n{}", objects));
    mWorld->LoadSceneNow("Test");
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld->Step();
}

void WorldTest::StepSeconds(float seconds) { Step(int(std::lround(seconds * kFramesPerSecond))); }

bool WorldTest::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each step, so one that already holds costs no frame.
    for (int frame = 0; float(frame) < limitSeconds * kFramesPerSecond && !condition(); ++frame) Step();
    return condition();
}

// Taking the errors empties the record, so a test that expects them does not fail in the
// destructor.
std::vector<std::string> WorldTest::TakeErrors() { return std::exchange(mErrors, {}); }

int WorldTest::CountLogged(std::string_view text) const {
    return int(std::ranges::count_if(mLines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace tide
