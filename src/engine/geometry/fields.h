#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/read.h"

namespace tide {

// Reads a map whose keys depend on its kind, such as a model's part. Keys that nobody asked for are reported when
// this goes out of scope.
class Fields {
public:
    Fields(const Data& map, std::string_view kind) : mMap(map), mKind(kind) {}
    Fields(const Fields&) = delete;
    ~Fields();

    const Data& operator[](std::string_view key);
    template <class T>
    T Get(std::string_view key, T fallback) {
        return ReadAs((*this)[key], std::move(fallback));
    }
    float Number(std::string_view key, float fallback) { return Get(key, fallback); }
    Vec3 Rgb(std::string_view key, Vec3 fallback) { return Get(key, Color{fallback.r, fallback.g, fallback.b}).Rgb(); }
    // Each reports a value out of range and gives the fallback.
    float Length(std::string_view key, float fallback);
    Vec3 Size(std::string_view key, Vec3 fallback);
    int Count(std::string_view key, int fallback, int least, int most = 256);
    // Empty, with a report, if there are fewer.
    template <class T>
    std::vector<T> List(std::string_view key, std::size_t least) {
        std::vector<T> items = Get(key, std::vector<T>());
        return HasEnough(key, items.size(), least) ? items : std::vector<T>();
    }

    void Error(std::string_view message) const { mMap.Error(message); }
    // For a map that is given up: its other keys are not reported.
    void Abandon() { mAbandoned = true; }

private:
    bool HasEnough(std::string_view key, std::size_t count, std::size_t least) const;

    Data mMap;
    std::string_view mKind;
    std::vector<std::string_view> mAsked;
    bool mAbandoned = false;
};

}  // namespace tide
