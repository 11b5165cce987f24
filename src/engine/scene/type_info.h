#pragma once

#include <type_traits>

#include "engine/scene/read.h"
#include "engine/scene/type_description.h"

namespace tide {
namespace detail {

// Each logs a missing or mistyped argument and gives a neutral value.
void Unpack(const Argument& argument, std::string_view method, float& value);
void Unpack(const Argument& argument, std::string_view method, std::string& value);
void Unpack(const Argument& argument, std::string_view method, Handle<SceneObject>& value);

}  // namespace detail

// What a type's `static void Describe(TypeInfo<T>& type)` fills in:
//
//     type.Field("openDelay", &DriftGate::openDelay).Method("Open", &DriftGate::Open);
//
// Plain records describe their fields the same way, and can then be fields themselves or be loaded as tables.
template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeDescription& description) : mDescription(description) {}

    // read.h lists the types that a field may have.
    template <class Value, class Class>
    TypeInfo& Field(std::string_view name, Value Class::*member) {
        mDescription.AddField(name, [member](void* instance, const Data& value, SceneObject* owner) {
            Read(value, static_cast<T*>(instance)->*member, owner);
        });
        return *this;
    }

    // `method` is a member function, or any callable whose first parameter is T&. It may take one more: an int, a
    // float, a string or a SceneObject&. If it returns a Routine, calling it starts that under `name`.
    template <class Callable>
    TypeInfo& Method(std::string_view name, Callable method) {
        mDescription.AddMethod(name, [name = std::string(name), method](Component& component, const Argument& given) {
            T& self = static_cast<T&>(component);
            if constexpr (std::is_invocable_v<Callable, T&>) {
                Run(self, name, method);
            } else if constexpr (std::is_invocable_v<Callable, T&, SceneObject&>) {
                Handle<SceneObject> object;
                detail::Unpack(given, name, object);
                Run(self, name, method, *object);
            } else {
                std::conditional_t<std::is_invocable_v<Callable, T&, float>, float, std::string> value{};
                detail::Unpack(given, name, value);
                Run(self, name, method, value);
            }
        });
        return *this;
    }

    // Takes over all that a base class describes.
    template <class Base>
    TypeInfo& Inherit() {
        const TypeDescription& base = DescriptionOf<Base>();
        for (const auto& [name, reader] : base.mFields) {
            mDescription.AddField(name, [&reader = reader](void* instance, const Data& value, SceneObject* owner) {
                reader(static_cast<Base*>(static_cast<T*>(instance)), value, owner);
            });
        }
        for (const auto& [name, caller] : base.mMethods) mDescription.AddMethod(name, caller);
        return *this;
    }

private:
    template <class Callable, class... Args>
    static void Run(T& self, std::string_view name, const Callable& method, Args&... args) {
        if constexpr (std::is_same_v<std::invoke_result_t<Callable, T&, Args&...>, Routine>) {
            self.StartRoutine(name, std::invoke(method, self, args...));
        } else {
            std::invoke(method, self, args...);
        }
    }

    TypeDescription& mDescription;
};

}  // namespace tide
