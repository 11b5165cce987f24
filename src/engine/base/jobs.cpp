#include "engine/base/jobs.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tide {
namespace {

// More would mostly wait for each other in the allocator, and each keeps some memory of its own.
constexpr std::size_t kMostThreads = 4;

}  // namespace

void Jobs::Run() {
    if (mJobs.empty()) return;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < mJobs.size(); job = next++) mJobs[job]();
    };
    const std::size_t threads =
        std::min({kMostThreads, std::size_t(std::thread::hardware_concurrency()), mJobs.size()});
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads) others.emplace_back(work);
    work();
    others.clear();
    mJobs.clear();
}

}  // namespace tide
