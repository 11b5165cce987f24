#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/base/data.h"
#include "engine/base/string_map.h"

namespace tide {

class Assets;

enum class Property { Position, Rotation, Scale, Shown, ShotFrom, ShotAt, Parameter };

// An animator's file, parsed: shared by all the animators that use it.
struct AnimationGraph {
    // One thing that states move.
    struct Channel {
        Property property;
        std::string path;  // Of the object; for a shot, of the object in whose space it is given, if any.
        int parameter = -1;
        Data source;
    };
    struct Track {
        int channel;
        bool fromRest;  // The curve is added to the object's first pose.
        Curve curve;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, Above, Below };
        int parameter;
        Test test;
        float value;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        float exitTime = 0;
        float fade = 0;
        float offset = 0;
    };
    struct Event {
        float time = 0;
        std::string method;
        std::string target = ".";
    };
    struct Pace {
        int parameter;
        float natural;  // The parameter's value at which the state plays as written.
        float least;
    };
    struct State {
        std::string name;
        float length = 0;
        bool loops = false;
        bool playsOnce = false;
        float fadeIn = 0;
        std::optional<float> fadeOut;
        std::optional<Pace> pace;
        std::optional<int> phaseParameter;
        std::vector<Track> tracks;
        std::vector<Event> events;
        std::vector<Transition> transitions;
    };

    // Reports mistakes at their place in the file, and leaves out what they spoil.
    static AnimationGraph Read(const Data& description, Assets& assets);

    StringMap<int> stateByName;
    StringMap<int> parameterByName;
    std::vector<State> states;
    std::vector<float> parameterDefaults;
    std::vector<Channel> channels;
    std::vector<Transition> anyState;
    std::optional<int> start;
};

}  // namespace tide
