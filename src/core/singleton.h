#pragma once

#include "engine/scene/world.h"

namespace tide {
namespace detail {

// True if `self` is the one to keep. Otherwise its object goes, hidden meanwhile so that it never runs a frame.
inline bool KeepOrDiscard(Component& self, bool isFirst) {
    if (isFirst) {
        self.Owner().KeepAcrossScenes();
    } else {
        self.Owner().Hide();
        self.Owner().Destroy();
    }
    return isFirst;
}

}  // namespace detail

// The base of a manager that is placed in a scene and found by its type. It never creates one.
template <class T>
class Singleton : public Component {
public:
    ~Singleton() override { mInstance = {}; }

    // Null, and an error is logged, when no loaded object carries a T.
    static T* Instance() {
        if (!IsCreateAlive()) Log::Error("An instance of {} is needed in the scene, but there is none.", TypeName<T>());
        return mInstance.Get();
    }
    // For code that relies on the manager: a missing one is logged once, and the result is an inert stand-in.
    static T& Need() {
        IsCreateAlive();
        return *mInstance;
    }
    // Whether it has been looked up and still exists. No search.
    static bool IsAlive() { return bool(mInstance); }
    // Whether there is one. Nothing is logged.
    static bool IsCreateAlive() {
        if (!mInstance) mInstance = World::Current().FindByType<T>();
        return IsAlive();
    }

protected:
    // For the OnCreate of a manager that outlives its scene. False in a later copy, which is then destroyed.
    bool KeepFirstInstance() { return detail::KeepOrDiscard(*this, Instance() == this); }

private:
    static inline Handle<T> mInstance;
};

// The base of a manager that outlives its scene and registers itself when created, instead of being searched for.
template <class T>
class Persistent : public Component {
public:
    // Null until the first one has been created.
    static T* Instance() { return mInstance.Get(); }
    // As Singleton::Need.
    static T& Need() { return *mInstance; }

    void OnCreate() final {
        if (!detail::KeepOrDiscard(*this, !mInstance)) return;
        mInstance = static_cast<T*>(this);
        OnKept();
    }

protected:
    // The creation step of the first one only.
    virtual void OnKept() {}

private:
    static inline Handle<T> mInstance;
};

// Keeps its object across scene loads and does nothing else.
class PersistentRoot : public Persistent<PersistentRoot> {};

}  // namespace tide
