/*
 * Keeps timed calls and waiting routines as tasks in two lists that share one walk, RunDue.
 * AddCall and Start append a task, Delay stamps it with the current frame and a due time, and
 * RunDue hands it to an action once it is due. A call ends there, while a routine that waits again
 * is delayed anew. Cancelling only sets a flag; the erasure that ends RunDue frees the task.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/world.h"

namespace tide {
namespace {

// Half a second must be 30 frames, not 31 by a rounding error.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool Scheduler::Task::Matches(const Component& component, std::optional<std::string_view> wanted) const {
    return owner == component.TrackingId() && !finished && (!wanted || name == *wanted);
}

Scheduler::Task& Scheduler::Add(Tasks& tasks, Component& owner, std::string_view name) {
    return *tasks.emplace_back(std::make_unique<Task>(Task{owner.TrackingId(), std::string(name)}));
}

void Scheduler::Finish(Tasks& tasks, const Component& owner, std::optional<std::string_view> name) {
    for (const auto& task : tasks) {
        if (task->Matches(owner, name)) task->finished = true;
    }
}

void Scheduler::Delay(Task& task, Wait wait) const {
    // Even a wait of 0 seconds, due at once, lasts until the next frame, because RunDue skips a
    // task stamped with the current one.
    task.sinceFrame = mWorld.Frame();
    task.dueTime = mWorld.Time() + wait.seconds - kTimeTolerance;
}

template <class Action>
void Scheduler::RunDue(Tasks& tasks, Action action) {
    const double time = mWorld.Time();
    // The action may append tasks, so the walk goes by index, and the reference below survives
    // because the list holds pointers.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        Task& task = *tasks[i];
        if (!task.Owner()) task.finished = true;
        if (task.finished || task.sinceFrame == mWorld.Frame()) continue;
        if (task.dueTime <= time) action(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->finished; });
}

void Scheduler::AddCall(Component& owner, std::string_view method, float seconds) {
    Delay(Add(mCalls, owner, method), Seconds(seconds));
}

void Scheduler::CancelCalls(const Component& owner, std::string_view method) { Finish(mCalls, owner, method); }

bool Scheduler::HasCall(const Component& owner, std::string_view method) const {
    return std::ranges::any_of(mCalls, [&](const auto& call) { return call->Matches(owner, method); });
}

void Scheduler::RunCalls() {
    RunDue(mCalls, [](Task& call) {
        // Marked first, so that HasCall is false inside the method unless it schedules itself
        // again.
        call.finished = true;
        call.Owner()->Call(call.name);
    });
}

void Scheduler::Resume(Task& task) const {
    if (task.routine->Resume()) {
        // A routine that stopped itself while running stays finished, as Delay leaves that flag
        // alone.
        Delay(task, task.routine->Awaited());
    } else {
        task.finished = true;
    }
}

// The routine runs up to its first wait before this returns.
void Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    Task& task = Add(mRoutines, owner, name);
    task.routine = std::move(routine);
    Resume(task);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) { Finish(mRoutines, owner, name); }

void Scheduler::RunRoutines() {
    RunDue(mRoutines, [this](Task& task) { Resume(task); });
}

}  // namespace tide
