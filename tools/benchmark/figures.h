#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace tide {

// The budgets of docs/performance.md. Times are in milliseconds.
namespace budget {
inline constexpr double kDrawMedian = 16;
inline constexpr double kSlowFramesToMedian = 2;
inline constexpr double kTriangles = 80000;
inline constexpr double kDrawCalls = 250;
inline constexpr double kSimulation = 0.15;
inline constexpr double kSceneLoad = 300;
inline constexpr double kLaunch = 1000;
inline constexpr double kMegabytes = 250;
inline constexpr double kGrowthMegabytes = 5;  // What the allocator alone may vary by.
inline constexpr double kSave = 4;             // A quarter of a frame.
}  // namespace budget

// One row of the table. Its label names the figures that are over their budgets.
class Figures {
public:
    explicit Figures(benchmark::State& state) : mState(state) {}

    void Add(const std::string& name, double value) { mState.counters[name] = value; }
    // `where` is said only if the value is over.
    void Add(const std::string& name, double value, double most, const std::string& where = {});

private:
    benchmark::State& mState;
    std::string mLabel;
};

template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Processor time that this thread has used. Other programs on the machine hardly change it.
double ThreadMilliseconds();
double Percentile(std::vector<double> values, int percent);
double ResidentMegabytes(const std::string& process = "self");

}  // namespace tide
