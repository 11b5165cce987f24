#include "engine/device/background_writer.h"

#include <system_error>
#include <thread>
#include <utility>

namespace tide {

BackgroundWriter::~BackgroundWriter() { Wait(); }

// A thread for each run of work, which ends with it, so that a process that forks while none runs writes in the child.
void BackgroundWriter::Give(std::function<void()> work) {
    {
        const std::lock_guard lock(mMutex);
        mWaiting = std::move(work);
        if (std::exchange(mIsWorking, true)) return;
    }
    try {
        std::thread([this] { Work(); }).detach();
    } catch (const std::system_error&) {
        Work();  // With no thread to spare, the caller waits after all.
    }
}

void BackgroundWriter::Wait() {
    std::unique_lock lock(mMutex);
    mIdle.wait(lock, [&] { return !mIsWorking; });
}

void BackgroundWriter::Work() {
    std::unique_lock lock(mMutex);
    while (mWaiting) {
        const std::function<void()> work = std::exchange(mWaiting, nullptr);
        lock.unlock();
        work();
        lock.lock();
    }
    mIsWorking = false;
    // Last, under the lock: the writer may be destroyed as soon as a waiter sees it idle.
    mIdle.notify_all();
}

}  // namespace tide
