/*
 * Reads an animator's description, with the sheets it includes, into one AnimationGraph.
 * GraphReader gathers the sheets into a list and goes over it in passes: first the names of states
 * and parameters, then poses, then what each state holds, then the transitions that sheets add.
 * The order matters because names become indices, and a state may lead to one declared further on.
 * Once all states are declared, mGraph.states no longer grows, so references into it hold.
 */
#include "engine/animation/graph.h"

#include <fmt/core.h>

#include <initializer_list>
#include <sstream>

#include "engine/animation/pose_book.h"
#include "engine/base/assets.h"
#include "engine/scene/read.h"

namespace tide {
namespace {

using Graph = AnimationGraph;

void CheckKeys(const Data& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : map.Entries()) {
        if (std::ranges::find(known, key) == known.end()) value.Error(fmt::format("'{}' means nothing here", key));
    }
}

// Lets a list of one be written as the item alone.
std::span<const Data> OneOrMany(const Data& data) {
    // The span for a lone item points at `data` itself and is valid only as long as that is.
    // Absent data takes the list's path, so that it is not counted as one item.
    return data.IsList() || !data ? data.Items() : std::span(&data, 1);
}

std::optional<int> IndexOf(const StringMap<int>& indices, const Data& name, std::string_view what) {
    if (const auto found = indices.find(name.Text()); found != indices.end()) return found->second;
    name.Error(fmt::format("the animator has no {} '{}'", what, name.Text()));
    return std::nullopt;
}

float LastKeyTime(const Drafts& drafts) {
    float last = 0;
    for (const Draft& draft : drafts) {
        for (const Key& key : draft.keys) last = std::max(last, key.time);
    }
    return last;
}

std::vector<Graph::Event> ReadEvents(const Data& events) {
    std::vector<Graph::Event> result;
    for (const auto& [time, calls] : events.Entries()) {
        for (const Data& call : OneOrMany(calls)) {
            CheckKeys(call, {"call", "target"});
            // The time is the entry's key, so it is put into a Data as text to be read as a
            // number.
            result.push_back({ReadAs<float>(call.WithText(time)), (call.IsMap() ? call["call"] : call).Text(),
                              ReadAs<std::string>(call["target"], ".")});
        }
    }
    return result;
}

// Good for one Read, which moves the graph out at its end.
class GraphReader {
public:
    explicit GraphReader(Assets& assets) : mAssets(assets) {}

    Graph Read(const Data& description) {
        Gather(description);
        for (const Data& sheet : mSheets) Declare(sheet);
        for (const Data& sheet : mSheets) mBook.AddPoses(sheet["poses"]);
        // States get their own transitions here, before the sheets add shared ones below. Playback
        // takes the first that holds, so a state's own have priority.
        for (std::size_t i = 0; i < mStateData.size(); ++i) ReadState(mStateData[i], mGraph.states[i]);
        for (const Data& sheet : mSheets) {
            ReadTransitions(sheet["anyState"], mGraph.anyState);
            ReadSharedTransitions(sheet["transitions"]);
            if (sheet["start"]) mGraph.start = FindState(sheet["start"]);
        }
        // Needs the full list of channels, which is complete only once the states have been read.
        SilenceMissingCurves();
        return std::move(mGraph);
    }

private:
    // What a sheet includes comes before it, so that the sheet has the last word.
    void Gather(const Data& sheet) {
        CheckKeys(sheet, {"include", "start", "parameters", "joints", "poses", "states", "anyState", "transitions"});
        std::vector<std::string> paths;
        for (const Data& name : OneOrMany(sheet["include"])) paths.push_back("Animations/" + name.Text());
        mAssets.LoadAhead(paths);
        for (const Data& name : OneOrMany(sheet["include"])) {
            if (std::ranges::find(mIncluded, name.Text()) != mIncluded.end()) continue;
            // Marked before going down into it, so that sheets that include each other come to an
            // end. A sheet included twice keeps its first place: if A includes B and C, and B
            // includes C, the order is C, B, A.
            mIncluded.push_back(name.Text());
            Gather(mAssets.Load("Animations/" + name.Text()));
        }
        mSheets.push_back(sheet);
    }

    void Declare(const Data& sheet) {
        for (const auto& [name, value] : sheet["parameters"].Entries()) {
            const auto [entry, isNew] = mGraph.parameterByName.try_emplace(name, int(mGraph.parameterDefaults.size()));
            if (isNew) mGraph.parameterDefaults.emplace_back();
            const bool isFlag = value.Text() == "true" || value.Text() == "false";
            // A flag is stored as 1 or 0, which fits the tests against 0 that ReadCondition makes.
            mGraph.parameterDefaults[entry->second] = isFlag ? ReadAs<bool>(value) : ReadAs<float>(value);
        }
        for (const auto& [name, state] : sheet["states"].Entries()) {
            const auto [entry, isNew] = mGraph.stateByName.try_emplace(name, int(mGraph.states.size()));
            if (isNew) mGraph.states.push_back({.name = name});
            mStateData.resize(mGraph.states.size());
            // A later sheet's description of a state replaces the earlier one whole, but the state
            // keeps its index.
            mStateData[entry->second] = state;
        }
        mBook.AddJoints(sheet["joints"]);
    }

    std::optional<int> FindState(const Data& name) const { return IndexOf(mGraph.stateByName, name, "state"); }
    std::optional<int> FindParameter(const Data& name) const {
        return IndexOf(mGraph.parameterByName, name, "parameter");
    }

    // The state's own fields, and then those it lacks from the state that it is `like`.
    Data WithInherited(const Data& state) const {
        const std::optional<int> model = state["like"] ? FindState(state["like"]) : std::nullopt;
        if (!model) return state;
        std::vector<Data::Entry> entries(state.Entries().begin(), state.Entries().end());
        for (const Data::Entry& entry : mStateData[*model].Entries()) {
            if (!state[entry.key]) entries.push_back(entry);
        }
        return state.WithEntries(std::move(entries));
    }

    void ReadState(Data& data, Graph::State& state) {
        // Stored back, so that a state read later that is `like` this one also gets what this one
        // inherited.
        data = WithInherited(data);
        CheckKeys(data, {"like", "length", "loop", "once", "ease", "fadeIn", "fadeOut", "pace", "phase", "base", "keys",
                         "tracks", "curves", "shot", "alternate", "mirrored", "events", "transitions"});
        state.loops = ReadAs<bool>(data["loop"]);
        state.playsOnce = ReadAs<bool>(data["once"]);
        state.fadeIn = ReadAs<float>(data["fadeIn"]);
        state.fadeOut = ReadAs<std::optional<float>>(data["fadeOut"]);
        if (data["phase"]) state.phaseParameter = FindParameter(data["phase"]);
        if (data["pace"]) state.pace = ReadPace(data["pace"]);
        state.events = ReadEvents(data["events"]);
        ReadTransitions(data["transitions"], state.transitions);

        Drafts drafts = ReadDrafts(data);
        // Without a `length`, the state lasts until its last key or event: keys up to 0.8 and an
        // event at 1 make it 1. This must be settled before AddTrack, which uses it as the period
        // of looping curves.
        state.length = LastKeyTime(drafts);
        for (const Graph::Event& event : state.events) state.length = std::max(state.length, event.time);
        state.length = ReadAs(data["length"], state.length);
        for (Draft& draft : drafts) AddTrack(state, std::move(draft));
    }

    std::optional<Graph::Pace> ReadPace(const Data& pace) const {
        CheckKeys(pace, {"parameter", "at", "least"});
        const std::optional<int> parameter = FindParameter(pace["parameter"]);
        const float natural = ReadAs(pace["at"], 1.0f);
        // Playback divides by this value. Without a pace the state runs at its plain speed.
        if (natural == 0) pace.Error("a pace's `at` cannot be 0");
        if (!parameter || natural == 0) return std::nullopt;
        return Graph::Pace{*parameter, natural, ReadAs<float>(pace["least"])};
    }

    Drafts ReadDrafts(const Data& data) const {
        const Ease ease = ReadAs(data["ease"], Ease::Smooth);
        Drafts drafts = mBook.ReadKeys(data["keys"], data["base"], ease);
        Drafts tracks = mBook.ReadTracks(data["tracks"], ease);
        // Only `keys` and `tracks` are joined by their mirror image; curves and the shot are laid
        // over afterwards. `mirrored` then applies to all of it together.
        if (ReadAs<bool>(data["alternate"])) {
            if (data["keys"]) Alternate(drafts, data);
            Alternate(tracks, data);
        }
        Overlay(drafts, std::move(tracks));
        Overlay(drafts, mBook.ReadCurves(data["curves"], ease));
        Overlay(drafts, PoseBook::ReadShot(data["shot"], ease));
        return ReadAs<bool>(data["mirrored"]) ? mBook.Mirrored(std::move(drafts)) : drafts;
    }

    void Alternate(Drafts& drafts, const Data& state) const {
        // Read from the description, since state.length is worked out only after the drafts.
        const float length = ReadAs<float>(state["length"]);
        if (length <= 0) return state.Error("a state that alternates needs a `length`");
        Drafts otherHalf = mBook.Mirrored(drafts);
        for (Draft& draft : otherHalf) {
            // With a length of 1, a key at 0.25 goes to 0.75, and one at 0.75 wraps round to 0.25.
            for (Key& key : draft.keys) key.time = std::fmod(key.time + length / 2, length);
        }
        AddKeys(drafts, std::move(otherHalf));
    }

    void AddTrack(Graph::State& state, Draft draft) {
        Graph::Channel channel{draft.target.property, mBook.PathOf(draft.target.name), -1, draft.source};
        if (channel.property == Property::Parameter) {
            const std::optional<int> parameter = FindParameter(draft.source.WithText(draft.target.name));
            if (!parameter) return;
            channel.parameter = *parameter;
        }
        // States that move the same property at the same path share a channel, which is what lets
        // Playback blend between them.
        const auto known = std::ranges::find_if(mGraph.channels, [&](const Graph::Channel& other) {
            return other.property == channel.property && other.path == channel.path;
        });
        // When nothing matches, this is the current size, the index that push_back is about to
        // fill. It is taken first because push_back invalidates `known`.
        const int index = int(known - mGraph.channels.begin());
        if (known == mGraph.channels.end()) mGraph.channels.push_back(std::move(channel));
        const std::optional<float> period = state.loops ? std::optional(state.length) : std::nullopt;
        state.tracks.push_back({index, draft.target.fromRest, Curve(std::move(draft.keys), period)});
    }

    // Otherwise a footfall curve would stay at its peak in a state that has no footfalls.
    void SilenceMissingCurves() {
        for (int channel = 0; channel < int(mGraph.channels.size()); ++channel) {
            if (mGraph.channels[channel].property != Property::Parameter) continue;
            for (Graph::State& state : mGraph.states) {
                if (std::ranges::find(state.tracks, channel, &Graph::Track::channel) != state.tracks.end()) continue;
                // A lone default key is a constant 0. So once one state has a curve for a
                // parameter, every state drives it.
                state.tracks.push_back({channel, false, Curve({Key()}, std::nullopt)});
            }
        }
    }

    void ReadTransitions(const Data& list, std::vector<Graph::Transition>& transitions) const {
        for (const Data& data : OneOrMany(list)) {
            CheckKeys(data, {"from", "to", "when", "exit", "fade", "offset"});
            const std::optional<int> to = FindState(data["to"] ? data["to"] : data);
            if (!to) continue;
            // Without `when` the exit defaults to 1, the end of the state. With it the default is
            // 0, so that the conditions alone decide.
            Graph::Transition transition{.to = *to,
                                         .exitTime = ReadAs(data["exit"], data["when"] ? 0.0f : 1.0f),
                                         .fade = ReadAs<float>(data["fade"]),
                                         .offset = ReadAs<float>(data["offset"])};
            const std::span<const Data> conditions = OneOrMany(data["when"]);
            for (const Data& text : conditions) {
                if (const auto condition = ReadCondition(text)) transition.conditions.push_back(*condition);
            }
            // One unreadable condition drops the whole transition: with fewer conditions it would
            // be taken more readily than was asked.
            if (transition.conditions.size() == conditions.size()) transitions.push_back(std::move(transition));
        }
    }

    void ReadSharedTransitions(const Data& list) {
        for (const Data& transition : list.Items()) {
            for (const Data& name : OneOrMany(transition["from"])) {
                if (const std::optional<int> from = FindState(name)) {
                    // Each state named gets its own copy, behind the transitions it already has.
                    ReadTransitions(transition, mGraph.states[*from].transitions);
                }
            }
        }
    }

    // "moving", "not moving" or "gear > 1".
    std::optional<Graph::Condition> ReadCondition(const Data& text) const {
        using Test = Graph::Condition::Test;
        std::string name, sign, number;
        // Split at spaces: "gear > 1" gives three words, and "not moving" puts the parameter's
        // name into `sign`. "gear>1" would be looked up as one name.
        std::istringstream(text.Text()) >> name >> sign >> number;
        const bool negated = name == "not";
        const std::optional<int> parameter = FindParameter(text.WithText(negated ? sign : name));
        if (!parameter) return std::nullopt;
        // A bare name holds when the parameter is not 0, and `not` when it is 0.
        if (negated || sign.empty()) return Graph::Condition{*parameter, negated ? Test::Equal : Test::NotEqual, 0};

        constexpr std::string_view kSigns[] = {"==", "!=", ">", "<"};  // In the order of Test.
        const auto found = std::ranges::find(kSigns, sign);
        if (found == std::end(kSigns)) {
            text.Error(fmt::format("'{}' is not one of == != > <", sign));
            return std::nullopt;
        }
        // The place in kSigns becomes the Test: ">" is at 2, which is Above.
        return Graph::Condition{*parameter, Test(found - kSigns), ReadAs<float>(text.WithText(number))};
    }

    Assets& mAssets;
    Graph mGraph;
    // Must stay below mGraph: members are initialised in order of declaration, and this one is
    // made from a part of mGraph.
    PoseBook mBook{mGraph.parameterByName};
    std::vector<std::string> mIncluded;
    std::vector<Data> mSheets;
    std::vector<Data> mStateData;  // Beside mGraph.states.
};

}  // namespace

AnimationGraph AnimationGraph::Read(const Data& description, Assets& assets) {
    return GraphReader(assets).Read(description);
}

}  // namespace tide
