#include "engine/base/jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tide {

// The jobs of one Run, which its caller and idle members of the crew take one by one.
struct JobBatch {
    explicit JobBatch(std::vector<std::function<void()>>& jobs) : jobs(jobs) {}

    bool HasWork() const { return next < jobs.size(); }
    void Work() {
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    }

    std::vector<std::function<void()>>& jobs;
    std::atomic<std::size_t> next = 0;
    int helpers = 0;  // Members of the crew at work on it, counted under the crew's lock.
};

namespace {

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

    // Lets the crew take the batch's jobs.
    void Offer(JobBatch& batch) {
        {
            const std::lock_guard lock(mLock);
            mBatches.push_back(&batch);
        }
        mWake.notify_all();
    }

    // Returns when all of an offered batch's jobs are done, and no member of the crew will look at it again.
    void Finish(JobBatch& batch) {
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

    JobBatch* FindWork() const {
        const auto found = std::find_if(mBatches.rbegin(), mBatches.rend(), std::mem_fn(&JobBatch::HasWork));
        return found == mBatches.rend() ? nullptr : *found;
    }

    void Serve() {
        std::unique_lock lock(mLock);
        for (;;) {
            // The one that the wait found: its caller may take its last job at any moment, but cannot let go of it
            // while it is listed.
            JobBatch* batch = nullptr;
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
    std::vector<JobBatch*> mBatches;
    bool mStopping = false;
    std::vector<std::jthread> mMembers;  // Last, so that they are joined before the rest goes.
};

}  // namespace

Jobs::Jobs() = default;

Jobs::~Jobs() {
    if (mBegun) Crew::Get().Finish(*mBegun);
}

void Jobs::Begin() {
    if (mJobs.size() < 2 || mBegun) return;
    mBegun = std::make_unique<JobBatch>(mJobs);
    Crew::Get().Offer(*mBegun);
}

void Jobs::Run() {
    if (mBegun) {
        Crew::Get().Finish(*mBegun);
        mBegun.reset();
    } else if (mJobs.size() > 1) {
        JobBatch batch(mJobs);
        Crew& crew = Crew::Get();
        crew.Offer(batch);
        crew.Finish(batch);
    } else {
        JobBatch(mJobs).Work();
    }
    mJobs.clear();
}

}  // namespace tide
