#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "puzzles/script/path.h"

namespace tide::puzzles {

class Context;

// One integer of the map group's gimmick store.
struct Entry {
    int gimic = 0;
    int no = 0;

    constexpr Entry operator+(int offset) const { return {gimic, no + offset}; }
};

// Something that a script names, and that its scene or the assets must therefore hold.
struct Need {
    enum class Kind { Object, Point, State, Body, CameraState, Sound, Text };

    Kind kind;
    std::string path;  // Of an Object, and of the object with the State or the Body.
    std::string name;  // Of a Point, a State, a CameraState, a Sound or a Text.

    auto operator<=>(const Need&) const = default;
};
using Needs = std::set<Need>;

Needs Objects(const Paths& paths);
Needs operator+(Needs some, const Needs& others);

// Something a puzzle does: one step, or a braced list of steps that run in order within the frame.
class Script {
public:
    Script();
    Script(std::initializer_list<Script> steps);
    explicit Script(std::vector<Script> steps);
    // A step of its own. `needs` lists what `action` looks up in the scene.
    explicit Script(std::function<void(Context&)> action, Needs needs = {});
    Script(const Script&);
    Script& operator=(const Script&);
    ~Script();

    void operator()(Context& context) const;
    bool IsEmpty() const { return !mBody; }
    Needs GetNeeds() const;

private:
    struct Body;

    std::shared_ptr<const Body> mBody;
};

// A question about the state of play. The default one always holds.
class Condition {
public:
    Condition() = default;
    explicit Condition(std::function<bool(Context&)> test, Needs needs = {});

    bool operator()(Context& context) const { return !mTest || mTest(context); }
    const Needs& GetNeeds() const { return mNeeds; }

private:
    std::function<bool(Context&)> mTest;
    Needs mNeeds;
};

Condition operator&&(const Condition& first, const Condition& second);
Condition operator!(const Condition& condition);

}  // namespace tide::puzzles
