#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace tide {

struct AudioClip;

// Plays one clip at a time. It keeps time by the frames, so it behaves the same with or without a sound card,
// and it goes on at time scale 0.
class AudioSource : public Component {
public:
    static void Describe(TypeInfo<AudioSource>& type);

    // From AudioSystem::Load. Stops what was playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return mClip; }

    // From the start, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return mState == State::Playing; }

    void OnCreate() override;
    void OnDisable() override { Stop(); }

    float volume = 1;
    bool loop = false;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<const AudioClip> mClip;
    State mState = State::Stopped;
    float mPosition = 0;  // Seconds.
    int mPlayCount = 0;   // Tells the mixer a fresh start from a clip that goes on.
};

}  // namespace tide
