#pragma once

#include <memory>

#include "engine/base/data.h"
#include "engine/scene/component.h"

namespace tide {

class Playback;

// One clip and no states: for a prop that wobbles when bumped, or an effect that plays once.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;
    static void Describe(TypeInfo<ClipPlayer>& type);

    // From the start, unless it is already playing.
    void Play();
    bool IsPlaying() const;

    void OnEnable() override;
    // For AnimationSystem, once a frame.
    void Advance();

private:
    Playback& GetPlayback();

    Data clip;  // Written like a state of an Animator.
    bool playAtStart = false;

    std::unique_ptr<Playback> mPlayback;
};

}  // namespace tide
