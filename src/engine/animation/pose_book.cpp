/*
 * Turns the written poses, keys, tracks, curves and shots of states into drafts, each a target
 * with its keys. Joints and parameters must be known before poses are read, because they decide
 * whether a name is a parameter or stands for two sides. Poses are stored as finished drafts, so
 * one can build on those read before it. Later layers replace earlier ones through Overlay, while
 * ReadKeys joins whole poses at different times through AddKeys.
 */
#include "engine/animation/pose_book.h"

#include <fmt/core.h>

#include "engine/scene/read.h"

namespace tide {
namespace {

// `offset` and `turn` share a property with `position` and `rotation`, and IsSameAs ignores
// `fromRest`, so in an overlay an offset replaces a position of the same name.
std::optional<Target> ReadTarget(std::string name, std::string_view property, const Data& source) {
    if (property == "position") return Target{std::move(name), Property::Position};
    if (property == "offset") return Target{std::move(name), Property::Position, true};
    if (property == "rotation") return Target{std::move(name), Property::Rotation};
    if (property == "turn") return Target{std::move(name), Property::Rotation, true};
    if (property == "scale") return Target{std::move(name), Property::Scale};
    if (property == "shown") return Target{std::move(name), Property::Shown};
    source.Error(fmt::format("'{}' is nothing that a track can set", property));
    return std::nullopt;
}

Key ReadKey(float time, const Data& data, Property property, Ease ease) {
    const Data& value = data.IsMap() ? data["to"] : data;
    if (!value) data.Error("a key needs a value, `to`");
    if (property == Property::Shown) return {time, Vec3(ReadAs<bool>(value)), Ease::Step};
    return {time, ReadAs<Vec3>(value), ReadAs(data["ease"], ease)};
}

float ReadTime(const Data::Entry& entry) { return ReadAs<float>(entry.value.WithText(entry.key)); }

Draft ReadDraft(Target target, const Data& data, Ease ease) {
    Draft draft{std::move(target), {}, data};
    const Property property = draft.target.property;
    for (const Data::Entry& entry : data.Entries()) {
        draft.keys.push_back(ReadKey(ReadTime(entry), entry.value, property, ease));
    }
    for (const Data& item : data.Items()) {
        // A list of plain numbers is a single vector, not a list of keys, so it yields nothing
        // here and becomes one key at time 0 below.
        if (item.IsMap()) draft.keys.push_back(ReadKey(ReadAs<float>(item["at"]), item, property, ease));
    }
    if (draft.keys.empty()) draft.keys.push_back(ReadKey(0, data, property, ease));
    return draft;
}

Draft* FindDraft(Drafts& drafts, const Target& target) {
    const auto found = std::ranges::find_if(drafts, [&](const Draft& draft) { return draft.target.IsSameAs(target); });
    return found == drafts.end() ? nullptr : &*found;
}

}  // namespace

void Overlay(Drafts& drafts, Drafts over) {
    for (Draft& draft : over) {
        // Looked up anew for each draft, as adding one may move the list. This also lets the last
        // of two equal targets within `over` win.
        Draft* under = FindDraft(drafts, draft.target);
        (under ? *under : drafts.emplace_back()) = std::move(draft);
    }
}

void AddKeys(Drafts& drafts, Drafts more) {
    for (Draft& draft : more) {
        if (Draft* known = FindDraft(drafts, draft.target)) {
            // Appended as they come, without sorting, so the keys stand in order only if the
            // caller adds them by rising time.
            known->keys.insert(known->keys.end(), draft.keys.begin(), draft.keys.end());
        } else {
            drafts.push_back(std::move(draft));
        }
    }
}

void PoseBook::AddJoints(const Data& joints) {
    for (const auto& [name, path] : joints.Entries()) mJoints[name] = path.Text();
}

void PoseBook::AddPoses(const Data& poses) {
    for (const auto& [name, pose] : poses.Entries()) {
        Drafts drafts = ReadPose(pose);
        mPoses[name] = std::move(drafts);
    }
}

// A name that is no joint is taken as a path itself. The result then refers to the argument, so it
// must not outlive it.
const std::string& PoseBook::PathOf(const std::string& name) const {
    const auto joint = mJoints.find(name);
    return joint == mJoints.end() ? name : joint->second;
}

Drafts PoseBook::ReadPose(const Data& pose) const {
    if (pose.IsScalar()) return ReadNamedPose(pose);
    Drafts drafts;
    for (const Data& layer : pose.Items()) Overlay(drafts, ReadPose(layer));
    for (const auto& [key, value] : pose.Entries()) {
        const std::size_t dot = key.find('.');
        // A key without a dot turns a joint, unless it names a parameter, as it stands or with an
        // L added. With a dot, `ArmL.position` splits into `ArmL` and `position`.
        std::optional<Target> target = Target{key};
        if (dot != std::string::npos) {
            target = ReadTarget(key.substr(0, dot), key.substr(dot + 1), value);
        } else if (mParameters.contains(key) || mParameters.contains(key + 'L')) {
            target->property = Property::Parameter;
        }
        if (target) OverlayBothSides(drafts, ReadDraft(*target, value, Ease::Smooth));
    }
    return drafts;
}

Drafts PoseBook::ReadNamedPose(const Data& name) const {
    constexpr std::string_view kMirror = "mirror ";
    const std::string_view text = name.Text();
    const bool mirrored = text.starts_with(kMirror);
    const auto pose = mPoses.find(mirrored ? text.substr(kMirror.size()) : text);
    if (pose != mPoses.end()) return mirrored ? Mirrored(pose->second) : pose->second;
    name.Error(fmt::format("no pose '{}' is written before this", text));
    return {};
}

void PoseBook::OverlayBothSides(Drafts& drafts, Draft draft) const {
    if (!IsKnown(draft.target.name) && IsKnown(draft.target.name + 'L')) {
        draft.target.name += 'L';
        // The mirrored copy goes in first. With `ArmR` known, `Arm` gives both sides; without it,
        // Mirrored keeps the name `ArmL`, and the unmirrored draft laid over it next must win.
        Overlay(drafts, Mirrored({draft}));
    }
    Overlay(drafts, {std::move(draft)});
}

Drafts PoseBook::Mirrored(Drafts drafts) const {
    for (Draft& draft : drafts) {
        std::string& name = draft.target.name;
        if (name.ends_with('L') || name.ends_with('R')) {
            std::string other = name;
            other.back() = name.back() == 'L' ? 'R' : 'L';
            if (IsKnown(other)) name = other;
        }
        for (Key& key : draft.keys) {
            // A position (1, 2, 3) becomes (-1, 2, 3), and a rotation (10, 20, 30) becomes (10,
            // -20, -30). Names without a side are flipped too, so a body that leans left leans
            // right.
            if (draft.target.property == Property::Position) key.value *= Vec3(-1, 1, 1);
            if (draft.target.property == Property::Rotation) key.value *= Vec3(1, -1, -1);
        }
    }
    return drafts;
}

Drafts PoseBook::ReadKeys(const Data& keys, const Data& base, Ease ease) const {
    Drafts under;
    if (const auto rest = mPoses.find("rest"); rest != mPoses.end()) under = rest->second;
    Overlay(under, ReadPose(base));
    if (keys.Entries().empty()) return under;

    Drafts drafts;
    for (const Data::Entry& entry : keys.Entries()) {
        // Each key starts from the full rest and base poses, so a joint that a key leaves out is
        // back at its base value at that time instead of gliding on to a later key.
        Drafts pose = under;
        Overlay(pose, ReadPose(entry.value));
        const float time = ReadTime(entry);
        for (Draft& draft : pose) {
            // There is a first key to read, as ReadDraft adds one when it finds none. Only its
            // value counts: the time and ease are those of the state's keys.
            draft.keys = {{time, draft.keys[0].value, draft.target.property == Property::Shown ? Ease::Step : ease}};
        }
        AddKeys(drafts, std::move(pose));
    }
    return drafts;
}

Drafts PoseBook::ReadTracks(const Data& tracks, Ease ease) const {
    Drafts drafts;
    for (const auto& [name, properties] : tracks.Entries()) {
        if (!detail::ExpectMap(properties)) continue;
        // A key's own ease comes before the object's, which comes before the one passed in.
        const Ease objectEase = ReadAs(properties["ease"], ease);
        for (const auto& [property, keys] : properties.Entries()) {
            if (property == "ease") continue;
            if (const std::optional<Target> target = ReadTarget(name, property, keys)) {
                OverlayBothSides(drafts, ReadDraft(*target, keys, objectEase));
            }
        }
    }
    return drafts;
}

Drafts PoseBook::ReadCurves(const Data& curves, Ease ease) const {
    Drafts drafts;
    for (const auto& [name, keys] : curves.Entries()) {
        OverlayBothSides(drafts, ReadDraft({name, Property::Parameter}, keys, ease));
    }
    return drafts;
}

Drafts PoseBook::ReadShot(const Data& shot, Ease ease) {
    if (!shot) return {};
    if (!shot["from"] || !shot["at"]) {
        shot.Error("a shot needs `from` and `at`");
        return {};
    }
    const std::string& space = shot["around"].Text();
    ease = ReadAs(shot["ease"], ease);
    return {ReadDraft({space, Property::ShotFrom}, shot["from"], ease),
            ReadDraft({space, Property::ShotAt}, shot["at"], ease)};
}

}  // namespace tide
