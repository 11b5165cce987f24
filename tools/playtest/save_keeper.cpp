/*
 * Compares the stage file's bytes with the last ones seen on each frame, and on a change copies
 * the working folder.
 */
#include "playtest/save_keeper.h"

#include <filesystem>
#include <fstream>

#include "core/game/game.h"
#include "engine/base/log.h"

namespace tide {

void SaveKeeper::BeginFrame() {
    if (Game::IsCreateAlive()) Game::Need().SettleSaves();  // A copy made in mid-save would mix two.
    std::ifstream file("stage.dat", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    // A missing file reads as empty, which equals the initial value, so nothing is copied before
    // there is a stage file with content.
    if (bytes == mLastStageFile) return;
    mLastStageFile = std::move(bytes);

    const std::string copy = fmt::format("{}/{:03}", mDirectory, mCount++);
    std::error_code error;
    std::filesystem::create_directories(copy, error);
    if (!error) std::filesystem::copy(".", copy, error);
    if (error) Log::Error("Cannot keep the saves in {}: {}", copy, error.message());
}

}  // namespace tide
