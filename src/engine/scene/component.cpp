/*
 * Moves a component through its life and hands its delayed calls and routines to the world's
 * scheduler. Refresh compares what the owner's visibility and the enabled flag ask for with the
 * state last reached, and runs the callbacks that lie between. Its flags change before the
 * callback runs, so a callback that leads back into Refresh is not run twice. Retire ends this for
 * good.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace tide {

World& Component::GetWorld() const { return mOwner->GetWorld(); }
float Component::FrameTime() const { return GetWorld().FrameTime(); }
SceneObject* Component::Find(std::string_view path) const { return mOwner->Find(path); }
SceneObject& Component::At(std::string_view path) const { return mOwner->At(path); }

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Refresh();
}

void Component::Remove() { GetWorld().mRemovals.push_back(this); }

bool Component::TryCall(std::string_view method, const Argument& argument) {
    const TypeDescription::MethodCaller* caller = mType->FindMethod(method);
    if (caller) (*caller)(*this, argument);
    return caller != nullptr;
}

void Component::Call(std::string_view method, const Argument& argument) {
    if (!TryCall(method, argument))
        Log::ErrorOnce("{} on {} has no method '{}'", mType->Name(), mOwner->Path(), method);
}

void Component::CallAfter(std::string_view method, float seconds) {
    GetWorld().mScheduler->AddCall(*this, method, seconds);
}

void Component::CancelCalls(std::string_view method) { GetWorld().mScheduler->CancelCalls(*this, method); }

bool Component::IsCallPending(std::string_view method) const { return GetWorld().mScheduler->HasCall(*this, method); }

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (!mOwner->IsActive()) return Log::Debug("Routine {} does not start: {} is hidden", name, mOwner->Name());
    GetWorld().mScheduler->Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) { GetWorld().mScheduler->Stop(*this, name); }
void Component::StopAllRoutines() { GetWorld().mScheduler->Stop(*this, std::nullopt); }

void Component::Refresh() {
    if (mRetired) return;
    if (mOwner->IsActive() && !std::exchange(mCreated, true)) OnCreate();
    // OnCreate may have hidden the object again, so this is asked only now.
    const bool running = mOwner->IsActive() && mEnabled;
    // Hiding stops the routines, disabling alone does not. This stands before the comparison
    // because a disabled component was not running anyway and would return there with its routines
    // still going.
    if (mCreated && !mOwner->IsActive()) StopAllRoutines();
    if (std::exchange(mRunning, running) == running) return;
    if (!running) return OnDisable();
    if (!mStarted) GetWorld().mAwaitingStart.push_back(this);
    OnEnable();
}

// A component that was never shown gets neither callback. Once mRetired is set, a SetEnabled from
// within OnDisable or OnDestroy changes only the flag.
void Component::Retire() {
    if (std::exchange(mRetired, true)) return;
    if (std::exchange(mRunning, false)) OnDisable();
    if (mCreated) OnDestroy();
}

}  // namespace tide
