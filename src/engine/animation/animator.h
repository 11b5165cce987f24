#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/data.h"
#include "engine/scene/component.h"

namespace tide {

class Playback;

// Plays named states that move the objects below it: a character, a door, a camera scene. See docs/animation.md.
// Time stands still for it while its object is hidden; what it was told meanwhile takes effect once it is shown.
// A state or parameter that it does not have is logged once and ignored.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;
    static void Describe(TypeInfo<Animator>& type);

    // Enters the state from its start, blending as its `fadeIn` says. If the state is already under way it carries on,
    // so this may be called every frame.
    void Play(std::string_view state);
    // Blends into the state over `seconds`, starting at the share `offset` of its length.
    void CrossFade(std::string_view state, float seconds, float offset = 0);
    bool HasState(std::string_view state) const;

    // During a blend these speak of the state that is being entered. The name is empty before the first state.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    // Time in the state over its length. It counts on past 1, whether the state loops or holds its last pose.
    float NormalizedTime() const;
    // Whether anything still moves: false once a state that does not loop has reached its end.
    bool IsPlaying() const;

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    int GetInt(std::string_view parameter) const { return int(GetFloat(parameter)); }
    float GetFloat(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, float(value)); }
    void SetFloat(std::string_view parameter, float value);

    void OnEnable() override;
    // For AnimationSystem, once a frame.
    void Advance();

private:
    // Made on first use, since a hidden object may be told to play before its OnCreate.
    Playback& GetPlayback() const;

    // Either the name of a file under Animations/, or the same keys inline; inline ones add to the file's.
    Data file, start, parameters, states, anyState;

    float mSpeed = 1;
    mutable std::unique_ptr<Playback> mPlayback;
};

}  // namespace tide
