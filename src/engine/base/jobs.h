#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tide {

// Pieces of work that do not depend on each other, to be shared among the processor's cores. They may read the world
// and log, but must change only what is their own, so that the result does not depend on their order.
class Jobs {
public:
    Jobs();
    Jobs(const Jobs&) = delete;
    Jobs& operator=(const Jobs&) = delete;
    // Waits for those that were started.
    ~Jobs();

    void Add(std::function<void()> job);
    // It is begun before the others, lest all wait for it at the end.
    void AddLong(std::function<void()> job);
    // Hands them to the crew and returns at once, so that the caller can do other work meanwhile, as long as it changes
    // nothing that they read. None may be added until Run.
    void Start();
    // Helps with what is left, and returns when all are done.
    void Run();

    struct Batch;  // What the crew works through.

private:
    std::vector<std::function<void()>> mJobs;
    std::unique_ptr<Batch> mStarted;
};

}  // namespace tide
