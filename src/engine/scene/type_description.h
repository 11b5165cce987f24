#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/data.h"
#include "engine/base/names.h"
#include "engine/base/string_map.h"
#include "engine/scene/component.h"

namespace tide {

// The fields and by-name methods of a type, with the type itself erased. TypeInfo fills it in.
class TypeDescription {
public:
    using FieldReader = std::function<void(void* instance, const Data& value, SceneObject* owner)>;
    using MethodCaller = std::function<void(Component& self, const Argument& argument)>;

    explicit TypeDescription(std::string_view name) : mName(name) {}

    std::string_view Name() const { return mName; }
    const MethodCaller* FindMethod(std::string_view name) const;
    // Sets the fields that `fields` names and reports the keys that are none. Paths are looked up from `owner`.
    void ReadFields(void* instance, const Data& fields, SceneObject* owner) const;

private:
    template <class T>
    friend class TypeInfo;

    void AddField(std::string_view name, FieldReader reader);
    void AddMethod(std::string_view name, MethodCaller caller);

    std::string_view mName;
    StringMap<FieldReader> mFields;
    StringMap<MethodCaller> mMethods;
};

template <class T>
concept Described = requires(TypeInfo<T>& type) {
    T::Describe(type);
};

template <class T>
const TypeDescription& DescriptionOf() {
    static const TypeDescription description = [] {
        TypeDescription result(TypeName<T>());
        if constexpr (Described<T>) {
            TypeInfo<T> type(result);
            T::Describe(type);
        }
        return result;
    }();
    return description;
}

}  // namespace tide
