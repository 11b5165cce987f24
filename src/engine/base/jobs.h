#pragma once

#include <functional>
#include <vector>

namespace tide {

// Pieces of work that do not depend on each other, to be shared among the processor's cores. They may read the world
// and log, but must change only what is their own, so that the result does not depend on their order.
class Jobs {
public:
    void Add(std::function<void()> job) { mJobs.push_back(std::move(job)); }
    // It is begun before the others, lest all wait for it at the end.
    void AddLong(std::function<void()> job) { mJobs.insert(mJobs.begin(), std::move(job)); }
    // Returns when all are done.
    void Run();

private:
    std::vector<std::function<void()>> mJobs;
};

}  // namespace tide
