#include "engine/base/jobs.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tide {

// The jobs of one Run, which its caller and idle members of the crew take one by one.
struct Jobs::Batch {
    explicit Batch(std::vector<std::function<void()>>& jobs) : jobs(jobs) {}

    bool HasWork() const { return next < jobs.size(); }
    void Work() {
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    }

    std::vector<std::function<void()>>& jobs;
    std::atomic<std::size_t> next = 0;
    int helpers = 0;  // Members of the crew at work on it, counted under the crew's lock.
};

namespace {

using Batch = Jobs::Batch;

// Beyond some six they mostly wait for each other in the allocator, and each keeps some memory of its own.
constexpr std::size_t kMostThreads = 6;

// Threads kept for the game's life: a Run within a job is shared among the same few, so that their number and the
// memory that each keeps stay bounded.
class Crew {
public:
    static Crew& Get() {
        static Crew crew;
        return crew;
    }

    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew() {
        {
            const std::lock_guard lock(mLock);
            mStopping = true;
        }
        mWake.notify_all();
    }

    void Begin(Batch& batch) {
        {
            const std::lock_guard lock(mLock);
            mBatches.push_back(&batch);
        }
        mWake.notify_all();
    }

    // Returns when all of the batch's jobs are done, and no member of the crew will look at it again.
    void Finish(Batch& batch) {
        batch.Work();
        std::unique_lock lock(mLock);
        std::erase(mBatches, &batch);
        mDone.wait(lock, [&] { return batch.helpers == 0; });
    }

private:
    Crew() {
        const std::size_t threads = std::min<std::size_t>(kMostThreads, std::thread::hardware_concurrency());
        while (mMembers.size() + 1 < threads) mMembers.emplace_back([this] { Serve(); });
    }

    Batch* FindWork() const {
        const auto found = std::find_if(mBatches.rbegin(), mBatches.rend(), std::mem_fn(&Batch::HasWork));
        return found == mBatches.rend() ? nullptr : *found;
    }

    void Serve() {
        std::unique_lock lock(mLock);
        for (;;) {
            // The one that the wait found: its caller may take its last job at any moment, but cannot let go of it
            // while it is listed.
            Batch* batch = nullptr;
            mWake.wait(lock, [&] { return mStopping || (batch = FindWork()); });
            if (mStopping) return;
            ++batch->helpers;
            lock.unlock();
            batch->Work();
            lock.lock();
            if (--batch->helpers == 0) mDone.notify_all();
        }
    }

    std::mutex mLock;
    std::condition_variable mWake, mDone;
    // Newest last. The crew helps the newest that has work left: one begun within a job holds that job up.
    std::vector<Batch*> mBatches;
    bool mStopping = false;
    std::vector<std::jthread> mMembers;  // Last, so that they are joined before the rest goes.
};

}  // namespace

Jobs::Jobs() = default;

Jobs::~Jobs() {
    if (mStarted) Run();
}

void Jobs::Add(std::function<void()> job) {
    assert(!mStarted);
    mJobs.push_back(std::move(job));
}

void Jobs::AddLong(std::function<void()> job) {
    assert(!mStarted);
    mJobs.insert(mJobs.begin(), std::move(job));
}

void Jobs::Start() {
    if (mStarted || mJobs.empty()) return;
    mStarted = std::make_unique<Batch>(mJobs);
    Crew::Get().Begin(*mStarted);
}

void Jobs::Run() {
    if (mJobs.size() > 1) Start();
    if (mStarted) {
        Crew::Get().Finish(*mStarted);
        mStarted.reset();
    } else if (!mJobs.empty()) {
        mJobs.front()();
    }
    mJobs.clear();
}

}  // namespace tide
