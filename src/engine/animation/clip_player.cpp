/*
 * Plays a single clip through the same Playback and graph cache that Animator uses, by wrapping
 * the clip's data in a description with a state to enter. OnEnable enlists the player, and
 * AnimationSystem then advances it.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/playback.h"
#include "engine/scene/world.h"

namespace tide {

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(TypeInfo<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip)
        .Field("playAtStart", &ClipPlayer::playAtStart)
        .Method("Play", &ClipPlayer::Play);
}

Playback& ClipPlayer::GetPlayback() {
    if (!mPlayback) {
        const Data description = clip.WithEntries({{"states", clip.WithEntries({{"clip", clip}})}});
        mPlayback = std::make_unique<Playback>(GetSystem<AnimationSystem>().GraphOf(description), Owner());
    }
    return *mPlayback;
}

void ClipPlayer::Play() {
    Playback& playback = GetPlayback();
    // No blend and no offset. A clip that has ended is no longer playing, so it starts over.
    if (!playback.IsPlaying()) playback.Enter(playback.Graph().states[0], 0, 0);
}

// Does not create the playback, so it is simply false before first use.
bool ClipPlayer::IsPlaying() const { return mPlayback && mPlayback->IsPlaying(); }

void ClipPlayer::OnEnable() {
    GetSystem<AnimationSystem>().Enlist(*this);
    // Applies each time the object is enabled, not just the first.
    if (playAtStart) Play();
}

void ClipPlayer::Advance() { GetPlayback().Advance(FrameTime()); }

}  // namespace tide
