#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tide {

// What a routine awaits. Every wait lasts at least until the next frame.
struct Wait {
    float seconds = 0;
};
inline Wait NextFrame() { return {}; }
// Game time: it stands still while the time scale is 0.
inline Wait Seconds(float seconds) { return {seconds}; }

// A component's method that runs over several frames. It does nothing until it is handed to StartRoutine.
// Take arguments by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    // Runs to the next wait. False once it has ended.
    bool Resume() {
        mFrame.resume();
        return !mFrame.done();
    }
    Wait Awaited() const { return mFrame.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : mFrame(frame) {}

    std::coroutine_handle<promise_type> mFrame;
};

}  // namespace tide
