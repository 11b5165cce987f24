#pragma once

#include <cstdint>
#include <type_traits>

namespace tide {

// The base of whatever a Handle may refer to.
class Tracked {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  // No live object has generation 0.
        bool operator==(const Id&) const = default;
    };

    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id TrackingId() const { return mId; }
    static Tracked* Resolve(Id id);

protected:
    Tracked();
    ~Tracked();

private:
    Id mId;
};

// Logs an error and gives an inert T that belongs to no scene, so that a mistake in the data is not a crash.
// Defined in scene_object.h.
template <class T>
T& StandInForEmptyHandle();

// A weak reference to an object or component: it reads as empty once that is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : mId(target ? target->TrackingId() : Tracked::Id()) {}
    Handle(T& target) : Handle(&target) {}

    // For references that may rightly be empty. Never keep the pointer across a frame or a wait.
    T* Get() const { return static_cast<T*>(Tracked::Resolve(mId)); }
    explicit operator bool() const { return Tracked::Resolve(mId) != nullptr; }

    // For references that the scene must have set: an empty one is logged, and the call goes to a stand-in.
    T& operator*() const {
        T* target = Get();
        return target ? *target : StandInForEmptyHandle<T>();
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return Tracked::Resolve(mId) == Tracked::Resolve(other.mId); }

private:
    Tracked::Id mId;
};

}  // namespace tide
