/*
 * Stores a type's field readers and method callers by name, applies scene data to an instance
 * through the readers, and converts the loosely typed argument of a by-name call to what the
 * method takes.
 */
#include "engine/scene/type_description.h"

#include "engine/base/log.h"
#include "engine/scene/type_info.h"

namespace tide {

// A later entry replaces one of the same name, so a type must call Inherit before the fields it
// wants to override.
void TypeDescription::AddField(std::string_view name, FieldReader reader) {
    mFields.insert_or_assign(std::string(name), std::move(reader));
}

void TypeDescription::AddMethod(std::string_view name, MethodCaller caller) {
    mMethods.insert_or_assign(std::string(name), std::move(caller));
}

const TypeDescription::MethodCaller* TypeDescription::FindMethod(std::string_view name) const {
    const auto method = mMethods.find(name);
    return method == mMethods.end() ? nullptr : &method->second;
}

// An unknown key is reported and the remaining ones are still read.
void TypeDescription::ReadFields(void* instance, const Data& fields, SceneObject* owner) const {
    if (!fields || !detail::ExpectMap(fields)) return;
    for (const auto& [name, value] : fields.Entries()) {
        const auto field = mFields.find(name);
        if (field == mFields.end()) {
            value.Error(fmt::format("{} has no field '{}'", mName, name));
        } else if (value) {  // A null, such as a prefab's unset parameter, leaves the default.
            field->second(instance, value, owner);
        }
    }
}

namespace detail {
namespace {

template <class T>
void UnpackAs(const Argument& argument, std::string_view method, T& value) {
    // The held type must match exactly. On a mismatch `value` is left as the caller initialised
    // it.
    if (const T* given = std::get_if<T>(&argument)) {
        value = *given;
    } else {
        Log::ErrorOnce("'{}' was called without the argument it takes", method);
    }
}

}  // namespace

void Unpack(const Argument& argument, std::string_view method, float& value) {
    // Scene data may give 3 where 3.0 is meant, and the exact match in UnpackAs would refuse it.
    // Methods that take an int arrive here too, since TypeInfo::Method tests for a float. Whole
    // numbers beyond 16777216 may lose precision.
    const int* whole = std::get_if<int>(&argument);
    UnpackAs(whole ? Argument(float(*whole)) : argument, method, value);
}

void Unpack(const Argument& argument, std::string_view method, std::string& value) {
    UnpackAs(argument, method, value);
}

void Unpack(const Argument& argument, std::string_view method, Handle<SceneObject>& value) {
    UnpackAs(argument, method, value);
}

}  // namespace detail
}  // namespace tide
