#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/data.h"
#include "engine/scene/scene_object.h"

// Read(data, value, owner) sets `value` from the data, or reports the mistake with its file and line and leaves the
// value alone. Paths to objects are looked up from `owner`, which may be null for data that holds none.
// Another type becomes readable by an overload beside it, or by describing its fields (type_info.h).
namespace tide {

void Read(const Data& data, bool& value, SceneObject* owner);
void Read(const Data& data, int& value, SceneObject* owner);
void Read(const Data& data, float& value, SceneObject* owner);
void Read(const Data& data, std::string& value, SceneObject* owner);
// A single number fills every axis.
void Read(const Data& data, Vec2& value, SceneObject* owner);
void Read(const Data& data, Vec3& value, SceneObject* owner);
void Read(const Data& data, Vec4& value, SceneObject* owner);
void Read(const Data& data, Color& value, SceneObject* owner);
void Read(const Data& data, Rect& value, SceneObject* owner);
// A layer's name, or a list of them.
void Read(const Data& data, LayerMask& value, SceneObject* owner);
// Kept as it is, for a component that interprets it itself.
void Read(const Data& data, Data& value, SceneObject* owner);
// A path; an empty one gives an empty handle.
void Read(const Data& data, Handle<SceneObject>& value, SceneObject* owner);

namespace detail {
void ReportUnknown(const Data& data, std::string_view what);
void ReportMissingComponent(const Data& data, std::string_view type);
bool ExpectList(const Data& data, std::optional<std::size_t> length = {});
bool ExpectMap(const Data& data);
}  // namespace detail

template <class E>
requires std::is_enum_v<E>
void Read(const Data& data, E& value, SceneObject*) {
    if (const std::optional<E> named = EnumFromName<E>(data.Text())) {
        value = *named;
    } else {
        detail::ReportUnknown(data, TypeName<E>());
    }
}

// The path of the object that carries the component.
template <class T>
void Read(const Data& data, Handle<T>& value, SceneObject* owner) {
    Handle<SceneObject> object;
    Read(data, object, owner);
    if (!object) return;
    value = object->Get<T>();
    if (!value) detail::ReportMissingComponent(data, TypeName<T>());
}

template <Described T>
void Read(const Data& data, T& value, SceneObject* owner) {
    DescriptionOf<T>().ReadFields(&value, data, owner);
}

template <class T>
void Read(const Data& data, std::optional<T>& value, SceneObject* owner) {
    Read(data, value.emplace(), owner);
}

template <class T>
void Read(const Data& data, std::vector<T>& values, SceneObject* owner) {
    if (!detail::ExpectList(data)) return;
    values.clear();
    for (const Data& item : data.Items()) {
        T value{};
        Read(item, value, owner);
        values.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void Read(const Data& data, std::array<T, N>& values, SceneObject* owner) {
    if (!detail::ExpectList(data, N)) return;
    for (std::size_t i = 0; i < N; ++i) Read(data.Items()[i], values[i], owner);
}

// A map from names to values, in the file's order.
template <class T>
void Read(const Data& data, std::vector<std::pair<std::string, T>>& values, SceneObject* owner) {
    if (!detail::ExpectMap(data)) return;
    values.clear();
    for (const Data::Entry& entry : data.Entries()) {
        Read(entry.value, values.emplace_back(entry.key, T{}).second, owner);
    }
}

// The data as a T; `fallback` where it is null or wrong.
template <class T>
T ReadAs(const Data& data, T fallback = {}) {
    if (data) Read(data, fallback, nullptr);
    return fallback;
}

}  // namespace tide
