#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

// The world's waiting routines and timed calls. Both run in the order they were started.
class Scheduler {
public:
    explicit Scheduler(const World& world) : mWorld(world) {}

    void AddCall(Component& owner, std::string_view method, float seconds);
    void CancelCalls(const Component& owner, std::string_view method);
    bool HasCall(const Component& owner, std::string_view method) const;
    void RunCalls();

    void Start(Component& owner, std::string_view name, Routine routine);
    // With no name, all of the owner's.
    void Stop(const Component& owner, std::optional<std::string_view> name);
    void RunRoutines();

private:
    // Finished tasks are only marked, since a task may end itself or another while the list is being walked.
    struct Task {
        Tracked::Id owner;
        std::string name;
        std::int64_t sinceFrame = 0;
        double dueTime = 0;
        bool finished = false;
        std::optional<Routine> routine;

        Component* Owner() const { return static_cast<Component*>(Tracked::Resolve(owner)); }
        bool Matches(const Component& component, std::optional<std::string_view> wanted) const;
    };
    using Tasks = std::vector<std::unique_ptr<Task>>;

    static Task& Add(Tasks& tasks, Component& owner, std::string_view name);
    static void Finish(Tasks& tasks, const Component& owner, std::optional<std::string_view> name);
    void Delay(Task& task, Wait wait) const;
    void Resume(Task& task) const;
    template <class Action>
    void RunDue(Tasks& tasks, Action action);

    const World& mWorld;
    Tasks mCalls;
    Tasks mRoutines;
};

}  // namespace tide
