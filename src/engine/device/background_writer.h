#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace tide {

// Work on files that is done on a thread of its own, so that the caller never waits for the disk: on a busy one a
// save that goes all the way to it can take a quarter of a second. Work given while earlier work waits takes its
// place, so each piece must do all that is wanted, as a whole save does.
class BackgroundWriter {
public:
    BackgroundWriter() = default;
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Finishes the work.
    ~BackgroundWriter();

    void Give(std::function<void()> work);
    // Returns once the work given so far is done.
    void Wait();

private:
    void Work();

    std::mutex mMutex;
    std::condition_variable mIdle;
    std::function<void()> mWaiting;
    bool mIsWorking = false;
};

}  // namespace tide
