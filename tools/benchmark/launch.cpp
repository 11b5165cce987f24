#include "benchmark/launch.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/tidebound.h"
#include "benchmark/figures.h"
#include "engine/device/machine.h"
#include "engine/device/working_directory.h"

namespace tide {
namespace {

// The game says where it is twice a second: by then the music is playing.
constexpr int kReportsBeforeWeighing = 3;

// What follows `start` in the next line that begins with it. Nothing if the output ends first.
std::optional<std::string> AwaitLine(std::FILE* output, std::string_view start) {
    for (char line[256]; std::fgets(line, sizeof line, output);) {
        const std::string_view text(line);
        if (text.starts_with(start)) return std::string(text.substr(start.size(), text.find('\n') - start.size()));
    }
    return std::nullopt;
}

}  // namespace

void MeasureLaunch(benchmark::State& state, bool cachedShaders) {
    // A first launch finds no saves either, nor anything else that an earlier run left in their folder, and the
    // driver keeps what it compiles in a folder there.
    std::optional<ScopedWorkingDirectory> firstSaves;
    if (!cachedShaders) firstSaves.emplace();
    // The shell speaks once the display is up, and then becomes the game.
    const std::string command = fmt::format(
        "{}SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 960x540x24' "
        "sh -c 'echo process $$; exec \"$0\" --verbose' '{}tidebound' 2>&1",
        cachedShaders ? "" : "MESA_SHADER_CACHE_DIR=\"$PWD/shaders\" ", ProgramDirectory());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(popen(command.c_str(), "r"), pclose);
    const std::optional<std::string> process = output ? AwaitLine(output.get(), "process ") : std::nullopt;
    if (!process) return state.SkipWithError("xvfb-run does not start");

    Figures figures(state);
    bool isShown = false;
    for ([[maybe_unused]] auto once : state) {
        const double time = MillisecondsOf([&] { isShown = AwaitLine(output.get(), kFirstPictureNotice).has_value(); });
        figures.Add("launchMs", time, budget::kLaunch);
    }
    if (!isShown) return state.SkipWithError("the game shows no picture");

    for (int report = 0; report < kReportsBeforeWeighing; ++report) AwaitLine(output.get(), "In ");
    figures.Add("residentMB", ResidentMegabytes(*process), budget::kMegabytes);
    kill(std::stoi(*process), SIGTERM);
    while (AwaitLine(output.get(), "")) {
    }
}

}  // namespace tide
