/*
 * Keeps the play, pause and stop state of one sound, which AudioSystem reads and moves on in time.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace tide {

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
    type.Field("volume", &AudioSource::volume).Field("loop", &AudioSource::loop);
}

void AudioSource::OnCreate() { GetSystem<AudioSystem>().mSources.push_back(this); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    mClip = std::move(clip);
}

void AudioSource::Play() {
    if (!mClip || !IsRunning()) return;
    // Going on after a pause keeps position and count. Any other call starts over, and the raised
    // count makes the mixer do so too.
    if (std::exchange(mState, State::Playing) == State::Paused) return;
    mPosition = 0;
    ++mPlayCount;
}

void AudioSource::Pause() {
    if (IsPlaying()) mState = State::Paused;
}

void AudioSource::Stop() { mState = State::Stopped; }

}  // namespace tide
