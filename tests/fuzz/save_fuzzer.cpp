#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/tidebound.h"
#include "core/game/game.h"
#include "engine/device/working_directory.h"
#include "engine/scene/world.h"

// libFuzzer on the save files: whatever they hold, the game starts, and Continue leads into an area that runs.
// The first byte picks the file and the rest is its content.

// g++ marks branches in a way that libFuzzer no longer reads, so the marks are turned into its counters here.
__attribute__((section("__libfuzzer_extra_counters"))) std::uint8_t branchCounters[1 << 14];

extern "C" __attribute__((no_sanitize("address"))) void __wrap___sanitizer_cov_trace_pc() {
    ++branchCounters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) % sizeof branchCounters];
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace tide;
    constexpr const char* kFiles[] = {"stage.dat", "player.dat", "system.dat", "common.dat"};
    constexpr int kFramesPlayed = 3 * kFramesPerSecond;  // Past the timed calls of a restore.
    if (size == 0) return 0;

    const ScopedWorkingDirectory saves;
    std::ofstream(kFiles[bytes[0] % std::size(kFiles)], std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes + 1), std::streamsize(size - 1));
    Log::SetSink([](LogLevel, std::string_view) {});  // A damaged file is rightly reported.

    const std::unique_ptr<World> world = CreateGameWorld({});
    world->LoadSceneNow(kFirstScene);
    world->Step();
    world->At("/Title").Send("TouchContinue");
    for (int frame = 0; frame < kFramesPlayed; ++frame) world->Step();
    Game::Need().Save();
    return 0;
}
