// What the launch and each scene cost, held against the budgets in docs/performance.md.
// One scene: tidebound-benchmark --benchmark_filter=Standard00
#include <numeric>

#include "app/tidebound.h"
#include "benchmark/figures.h"
#include "benchmark/launch.h"
#include "benchmark/tour.h"
#include "core/game/game.h"
#include "engine/device/working_directory.h"
#include "engine/render/render_system.h"
#include "engine/render/world_painter.h"
#include "engine/scene/world.h"
#include "playtest/playtester.h"

namespace tide {
namespace {

constexpr std::string_view kSceneFolder = "Scenes";
constexpr int kSaves = 9;
constexpr int kReloads = 100;
// The title is on screen for a second before the first scene is asked for, as no player taps sooner.
constexpr int kTitleFrames = kFramesPerSecond;

// One world for all, as in the game, so that memory which is not given back shows.
class Bench {
public:
    Bench(Playtester& tester, WorldPainter& painter) : mTester(tester), mWorld(tester.GetWorld()), mPainter(painter) {
        for (const std::string& path : mWorld.GetAssets().List(kSceneFolder)) {
            mScenes.push_back(path.substr(kSceneFolder.size() + 1));
        }
        for (int frame = 0; frame < kTitleFrames; ++frame) {
            mWorld.Step();
            Draw();
        }
    }

    const std::vector<std::string>& Scenes() const { return mScenes; }

    void MeasureScene(benchmark::State& state, const std::string& scene) {
        Figures figures(state);
        const int errorsBefore = Log::ErrorCount();
        // By the game's own switch, which sets the stage up. The frames of its fades add a few milliseconds.
        Reply entered;
        const double load = MillisecondsOf([&] { entered = *mTester.Run("start " + scene); }) + Draw();
        if (!entered) return state.SkipWithError(entered.Error().c_str());
        figures.Add("loadMs", load, budget::kSceneLoad);

        MeasureSimulation(figures);
        mTester.Run("start " + scene);
        MeasureDrawing(state, figures);
        figures.Add("residentMB", ResidentMegabytes(), budget::kMegabytes);
        MeasureSave(figures);
        figures.Add("errors", Log::ErrorCount() - errorsBefore, 0);
    }

    // Round and round all scenes. The first round fills the caches; the growth is that of the heaviest moment since.
    void MeasureReloads(benchmark::State& state, bool drawn) {
        std::vector<double> megabytes;
        for ([[maybe_unused]] auto load : state) {
            mTester.Run("start " + mScenes[megabytes.size() % mScenes.size()]);
            if (drawn) Draw();
            megabytes.push_back(ResidentMegabytes());
        }
        const auto round = std::ptrdiff_t(mScenes.size());
        const double second = *std::max_element(megabytes.begin() + round, megabytes.begin() + 2 * round);
        const double last = *std::max_element(megabytes.end() - round, megabytes.end());
        Figures figures(state);
        figures.Add("residentMB", std::ranges::max(megabytes), budget::kMegabytes);
        figures.Add("growthMB", last - second, budget::kGrowthMegabytes);
    }

private:
    // The milliseconds until the picture is finished.
    double Draw() {
        return MillisecondsOf([&] {
            mPainter.Draw();
            mPainter.Finish();
        });
    }

    // False if the scene has changed since the last call: what a load costs is counted apart.
    bool IsSameScene() {
        const int number = mWorld.GetSystem<RenderSystem>().SceneNumber();
        return std::exchange(mSceneNumber, number) == number;
    }

    void MeasureSimulation(Figures& figures) {
        Tour tour(mTester);
        std::vector<double> times;
        for (int frame = 0; frame < Tour::kFrames; ++frame) {
            tour.Prepare(frame);
            const double start = ThreadMilliseconds();
            mWorld.Step();
            if (IsSameScene()) times.push_back(ThreadMilliseconds() - start);
        }
        figures.Add("simulateMs", std::reduce(times.begin(), times.end()) / double(times.size()), budget::kSimulation);
    }

    // The counts are the heaviest frame's.
    void MeasureDrawing(benchmark::State& state, Figures& figures) {
        Tour tour(mTester);
        std::vector<double> times, threadTimes;
        PaintStats most;
        std::string heaviestPlace;
        for (int frame = 0; [[maybe_unused]] auto iteration : state) {
            tour.Prepare(frame++);
            mWorld.Step();
            const double start = ThreadMilliseconds(), time = Draw();
            if (!IsSameScene()) continue;
            times.push_back(time);
            threadTimes.push_back(ThreadMilliseconds() - start);
            const PaintStats stats = mPainter.Stats();
            if (stats.triangles > most.triangles) heaviestPlace = tour.Whereabouts();
            most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};
        }
        const double median = Percentile(times, 50);
        figures.Add("drawMs", median, budget::kDrawMedian);
        figures.Add("drawP99Ms", Percentile(times, 99), median * budget::kSlowFramesToMedian);
        figures.Add("drawWorstMs", Percentile(times, 100));
        figures.Add("drawThreadMs", Percentile(threadTimes, 50));
        figures.Add("drawThreadP99Ms", Percentile(threadTimes, 99));
        figures.Add("drawCalls", most.drawCalls, budget::kDrawCalls);
        figures.Add("triangles", most.triangles, budget::kTriangles, heaviestPlace);
    }

    // The worst of several saves, each of which changes the stage file, while the frame waits.
    void MeasureSave(Figures& figures) {
        Game& game = Game::Need();
        const int hints = game.HintOpenCnt;
        std::vector<double> times;
        for (int save = 0; save < kSaves; ++save) {
            game.HintOpenCnt = hints + 1 + save % 2;
            times.push_back(MillisecondsOf([&] { game.Save(); }));
            game.SettleSaves();
        }
        game.HintOpenCnt = hints;
        game.Save();
        figures.Add("saveMs", Percentile(times, 100), budget::kSave);
    }

    Playtester& mTester;
    World& mWorld;
    WorldPainter& mPainter;
    std::vector<std::string> mScenes;
    int mSceneNumber = -1;
};

template <class Measure>
void AddRow(const std::string& name, int iterations, Measure measure) {
    benchmark::RegisterBenchmark(name.c_str(), measure)
        ->Iterations(iterations)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
}

int Run() {
    const ScopedWorkingDirectory saves;
    Log::SetSink({}, LogLevel::Error);
    std::string error;
    const std::unique_ptr<World> world = CreateGameWorld({});
    world->LoadSceneNow(kFirstScene);
    Playtester tester(*world, ".");
    WorldPainter* painter = tester.Painter(error, true);
    if (!painter) {
        Log::Error("Cannot draw: {}", error);
        return 1;
    }

    Bench bench(tester, *painter);
    AddRow("Launch", 1, [](benchmark::State& state) { MeasureLaunch(state, true); });
    AddRow("LaunchFirstEver", 1, [](benchmark::State& state) { MeasureLaunch(state, false); });
    for (const std::string& scene : bench.Scenes()) {
        AddRow(scene, Tour::kFrames, [&](benchmark::State& state) { bench.MeasureScene(state, scene); });
    }
    const int reloads = std::max(kReloads, 3 * int(bench.Scenes().size()));
    AddRow("ReloadsDrawn", reloads, [&](benchmark::State& state) { bench.MeasureReloads(state, true); });
    AddRow("ReloadsUndrawn", reloads, [&](benchmark::State& state) { bench.MeasureReloads(state, false); });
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
