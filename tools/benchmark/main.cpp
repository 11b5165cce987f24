// What each scene costs, to be held against the budgets in DEVELOPERS.md.
// One scene: tidebound-benchmark --benchmark_filter=Standard00
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/tidebound.h"
#include "engine/device/working_directory.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/world_painter.h"
#include "engine/scene/ground.h"
#include "engine/scene/world.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

constexpr std::string_view kSceneFolder = "Scenes";
constexpr int kSimulatedFrames = 600;
constexpr int kDrawnFrames = 240;
constexpr float kTourRadius = 8;  // Metres.
constexpr float kEyeClearance = 2;

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return double(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Round a circle through the camera's own place, looking the way it goes.
View ViewOnTour(World& world, View view, float progress) {
    const Vec3 angles = ToEuler(view.rotation);
    const float yaw = angles.y + 360 * progress;
    view.position += (Heading(angles.y + 90) - Heading(yaw + 90)) * kTourRadius;
    view.rotation = FromEuler({angles.x, yaw, 0});
    if (Ground* ground = world.FindByType<Ground>()) {
        view.position.y = std::max(view.position.y, ground->HeightAt(view.position.x, view.position.z) + kEyeClearance);
    }
    return view;
}

void DrawAndFinish(WorldPainter& painter) {
    painter.Draw();
    painter.Finish();
}

// The benchmark's own times are those of one frame, simulated and drawn. The counts are the heaviest frame's.
void MeasureDrawing(benchmark::State& state, World& world, WorldPainter& painter) {
    const Camera* camera = world.GetSystem<RenderSystem>().MainCamera();
    const std::optional<View> start = camera ? std::optional(camera->GetView()) : std::nullopt;
    std::vector<double> times;
    PaintStats most;
    for ([[maybe_unused]] auto frame : state) {
        world.Step();
        if (start) painter.SetFreeCamera(ViewOnTour(world, *start, float(times.size()) / kDrawnFrames));
        times.push_back(MillisecondsOf([&] { DrawAndFinish(painter); }));
        most.drawCalls = std::max(most.drawCalls, painter.Stats().drawCalls);
        most.triangles = std::max(most.triangles, painter.Stats().triangles);
    }
    painter.SetFreeCamera({});

    std::ranges::sort(times);
    state.counters["drawMedianMs"] = times[times.size() / 2];
    state.counters["drawP99Ms"] = times[(times.size() - 1) * 99 / 100];
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}

void MeasureScene(benchmark::State& state, Playtester& tester, WorldPainter& painter, const std::string& scene) {
    World& world = tester.GetWorld();
    const int errorsBefore = Log::ErrorCount();
    // By the game's own switch, which sets the stage up. The frames of its fades add a few milliseconds.
    Reply entered;
    state.counters["loadMs"] = MillisecondsOf([&] { entered = *tester.Run("start " + scene); });
    if (!entered) return state.SkipWithError(entered.Error().c_str());
    // It builds the meshes and the shadow map, and compiles any shader that no earlier scene used.
    state.counters["firstDrawMs"] = MillisecondsOf([&] { DrawAndFinish(painter); });

    state.counters["simulateUs"] = MillisecondsOf([&] { tester.Step(kSimulatedFrames); }) * 1000 / kSimulatedFrames;
    // Some scenes end by themselves in that time.
    if (world.SceneName() != scene) world.LoadSceneNow(scene);
    DrawAndFinish(painter);

    MeasureDrawing(state, world, painter);
    state.counters["residentMB"] = ResidentMegabytes();
    state.counters["errors"] = Log::ErrorCount() - errorsBefore;
}

int Run() {
    const ScopedWorkingDirectory saves;
    Log::SetSink({}, LogLevel::Error);
    std::string error;
    const std::unique_ptr<World> world = CreateGameWorld({});
    world->LoadSceneNow(kFirstScene);
    Playtester tester(*world, ".");
    WorldPainter* painter = tester.Painter(error);
    if (!painter) {
        Log::Error("Cannot draw: {}", error);
        return 1;
    }

    // One world for all, as in the game, so that memory which is not given back shows.
    for (const std::string& path : world->GetAssets().List(kSceneFolder)) {
        const std::string scene = path.substr(kSceneFolder.size() + 1);
        const auto measure = [&, scene](benchmark::State& state) { MeasureScene(state, tester, *painter, scene); };
        benchmark::RegisterBenchmark(scene.c_str(), measure)
            ->Iterations(kDrawnFrames)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    // A table unless the command line, which comes after, says otherwise.
    std::string tabular = "--benchmark_counters_tabular=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, tabular.data());
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    return benchmark::ReportUnrecognizedArguments(count, arguments.data()) ? 1 : tide::Run();
}
