#include "engine/base/jobs.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <thread>

namespace tide {
namespace {

struct Tally {
    std::vector<int> runs;       // Of each inner job.
    int unfinishedAtReturn = 0;  // Inner jobs not yet done when their Run returned.
    std::set<std::thread::id> threads;
};

// Each job of an outer run shares out jobs of its own. They take a while, so that a run that returned before the
// others had finished its jobs, or that ran one twice or not at all, would show.
Tally RunNested(int outer, int inner) {
    Tally tally{.runs = std::vector<int>(outer * inner)};
    std::atomic<int> unfinished = 0;
    std::mutex lock;
    Jobs jobs;
    for (int i = 0; i < outer; ++i) {
        jobs.Add([&, i] {
            Jobs within;
            for (int j = 0; j < inner; ++j) {
                within.Add([&, slot = i * inner + j] {
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
                    ++tally.runs[slot];
                    const std::lock_guard guard(lock);
                    tally.threads.insert(std::this_thread::get_id());
                });
            }
            within.Run();
            for (int j = 0; j < inner; ++j) unfinished += tally.runs[i * inner + j] != 1;
        });
    }
    jobs.Run();
    tally.unfinishedAtReturn = unfinished;
    return tally;
}

TEST(JobsTest, NestedRunsDoEveryJobOnceBeforeTheyReturn) {
    const Tally tally = RunNested(6, 12);
    EXPECT_THAT(tally.runs, testing::Each(1));
    EXPECT_EQ(tally.unfinishedAtReturn, 0);
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(tally.threads.size(), 1u);
    }
}

TEST(JobsTest, RunsBegunOnSeveralThreadsAtOnceAllFinish) {
    std::vector<std::future<Tally>> runs;
    for (int i = 0; i < 3; ++i) runs.push_back(std::async(std::launch::async, [] { return RunNested(4, 8); }));
    for (std::future<Tally>& run : runs) {
        const Tally tally = run.get();
        EXPECT_THAT(tally.runs, testing::Each(1));
        EXPECT_EQ(tally.unfinishedAtReturn, 0);
    }
}

// Short runs end while the crew is still waking for them.
TEST(JobsTest, ManyShortRunsLeaveNoJobBehind) {
    int done = 0;
    for (int run = 0; run < 20000; ++run) {
        int a = 0, b = 0;
        Jobs jobs;
        jobs.Add([&] { a = 1; });
        jobs.Add([&] { b = 1; });
        jobs.Run();
        done += a + b;
    }
    EXPECT_EQ(done, 40000);
}

// Waits up to two seconds for it.
bool Await(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    return condition();
}

// The crew takes up started jobs while their caller goes on, and Start does none itself: here they cannot end before
// the caller has gone on.
TEST(JobsTest, StartedJobsRunBesideTheirCaller) {
    std::atomic<bool> callerWentOn = false;
    std::atomic<int> begun = 0, sawIt = 0;
    Jobs jobs;
    for (int i = 0; i < 4; ++i) {
        jobs.Add([&] {
            ++begun;
            sawIt += Await([&] { return callerWentOn.load(); });
        });
    }
    jobs.Start();
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_TRUE(Await([&] { return begun > 0; }));
    }
    callerWentOn = true;
    jobs.Run();
    EXPECT_EQ(sawIt, 4);
}

TEST(JobsTest, StartedJobsThatAreNeverRunAreWaitedForAtTheEnd) {
    std::atomic<int> done = 0;
    {
        Jobs jobs;
        for (int i = 0; i < 8; ++i) {
            jobs.Add([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++done;
            });
        }
        jobs.Start();
    }
    EXPECT_EQ(done, 8);
}

}  // namespace
}  // namespace tide
