#include "engine/scene/world.h"

#include <cassert>

#include "engine/scene/scheduler.h"

namespace tide {
namespace {

World* currentWorld = nullptr;

}  // namespace

World::World(std::vector<std::string> assetRoots)
    : mAssets(std::move(assetRoots)),
      mScheduler(std::make_unique<Scheduler>(*this)),
      mRoot(std::make_unique<SceneObject>(*this, "")),
      mStandIn(std::make_unique<SceneObject>(*this, "(missing)")),
      mPhysicsStepRoster{&Component::OnPhysicsStep, &Component::WantedCallbacks::physicsStep},
      mFrameRoster{&Component::OnFrame, &Component::WantedCallbacks::frame},
      mLateFrameRoster{&Component::OnLateFrame, &Component::WantedCallbacks::lateFrame},
      mImmediateGuiRoster{&Component::OnImmediateGui, &Component::WantedCallbacks::immediateGui} {
    assert(!currentWorld);
    currentWorld = this;
    mRoot->mActive = true;
}

World::~World() {
    DestroyRoots(true);
    mStandIn.reset();
    mScheduler.reset();
    while (!mSystems.empty()) mSystems.pop_back();
    currentWorld = nullptr;
}

World& World::Current() {
    assert(currentWorld);
    return *currentWorld;
}

const World::TypedPointer* World::Lookup(const std::vector<TypedPointer>& pointers, const std::type_info& type) {
    // The program is linked as one piece, so a type has one type_info and addresses can be compared.
    const auto found = std::ranges::find(pointers, &type, &TypedPointer::type);
    return found == pointers.end() ? nullptr : &*found;
}

void* World::SystemOfType(const std::type_info& type) const {
    const TypedPointer* system = Lookup(mSystemsByType, type);
    assert(system && "The system was not installed.");
    return system->pointer;
}

void World::Step() {
    ++mFrame;
    RunSystems(&System::BeginFrame);

    // After the buttons, so that the press that pauses the game stops this very frame.
    mFrameTime = kFixedStep * mTimeScale;
    mScaledFrames += mTimeScale;
    mPhysicsStepsOwed += mTimeScale;

    RunStarts();
    if (mPhysicsStepsOwed >= 1) {
        mPhysicsStepsOwed -= 1;
        Run(mPhysicsStepRoster);
        RunSystems(&System::StepPhysics);
    }
    Run(mFrameRoster);
    mScheduler->RunCalls();
    mScheduler->RunRoutines();
    RunSystems(&System::Animate);
    // A window shown in this frame lays itself out before it is first drawn.
    RunStarts();
    Run(mLateFrameRoster);
    RunSystems(&System::EndFrame);

    RunDestructions();
    if (const std::optional<std::string> scene = std::exchange(mPendingScene, std::nullopt)) LoadSceneNow(*scene);
}

void World::RunImmediateGui() { Run(mImmediateGuiRoster); }

void World::NotifyApplicationPause(bool paused) {
    for (Component* component : FindAllByType<Component>()) {
        if (component->IsRunning()) component->OnApplicationPause(paused);
    }
}

void World::RunSystems(void (System::*hook)()) {
    for (const auto& system : mSystems) ((*system).*hook)();
}

void World::RunStarts() {
    // A starting component may create more, which join the end of the list.
    for (std::size_t i = 0; i < mAwaitingStart.size(); ++i) {
        Component* component = mAwaitingStart[i].Get();
        if (!component || !component->mRunning || std::exchange(component->mStarted, true)) continue;
        for (Roster* roster : {&mPhysicsStepRoster, &mFrameRoster, &mLateFrameRoster, &mImmediateGuiRoster}) {
            roster->members.push_back(component);
        }
        component->OnStart();
    }
    mAwaitingStart.clear();
}

void World::Run(Roster& roster) {
    // Members are only added by RunStarts, never during this walk.
    std::size_t kept = 0;
    for (const Handle<Component> member : roster.members) {
        Component* component = member.Get();
        if (!component) continue;
        if (component->mRunning) (component->*roster.callback)();
        if (component->mWanted.*roster.wanted) roster.members[kept++] = member;
    }
    roster.members.resize(kept);
}

}  // namespace tide
