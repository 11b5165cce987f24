#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/graph.h"

namespace tide {

// What a track moves, by the name that the file uses: a joint, a path or a parameter.
struct Target {
    std::string name;
    Property property = Property::Rotation;
    bool fromRest = false;

    bool IsSameAs(const Target& other) const { return property == other.property && name == other.name; }
};

// Keys on their way to becoming a track. A pose is a list of these with one key each.
struct Draft {
    Target target;
    std::vector<Key> keys;
    Data source;
};
using Drafts = std::vector<Draft>;

// Puts `over` into `drafts`, replacing those with the same targets.
void Overlay(Drafts& drafts, Drafts over);
// Adds the keys of `more` to those with the same targets.
void AddKeys(Drafts& drafts, Drafts more);

// The joints and named poses of a file, and the reading of its states' keys with them.
class PoseBook {
public:
    explicit PoseBook(const StringMap<int>& parameters) : mParameters(parameters) {}

    void AddJoints(const Data& joints);
    void AddPoses(const Data& poses);
    const std::string& PathOf(const std::string& name) const;

    // Each reads the like-named field of a state.
    Drafts ReadKeys(const Data& keys, const Data& base, Ease ease) const;
    Drafts ReadTracks(const Data& tracks, Ease ease) const;
    Drafts ReadCurves(const Data& curves, Ease ease) const;
    static Drafts ReadShot(const Data& shot, Ease ease);

    // Left for right.
    Drafts Mirrored(Drafts drafts) const;

private:
    bool IsKnown(std::string_view name) const { return mJoints.contains(name) || mParameters.contains(name); }
    Drafts ReadPose(const Data& pose) const;
    Drafts ReadNamedPose(const Data& name) const;
    // A name that lacks its L or R stands for the left side and, mirrored, for the right.
    void OverlayBothSides(Drafts& drafts, Draft draft) const;

    const StringMap<int>& mParameters;
    StringMap<std::string> mJoints;
    StringMap<Drafts> mPoses;
};

}  // namespace tide
