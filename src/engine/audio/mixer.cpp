/*
 * Matches the sound card to the voices passed to Play. Voices that are gone are halted first,
 * which frees their channels; then one long clip may go to the stream, and the rest go to
 * channels. A voice is started once, when it first gets its place, and afterwards only its volume
 * and pause state are kept up to date.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

namespace tide {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;   // 23 ms.
constexpr float kShortestStream = 45;  // Seconds.

// A source that is started again has a higher count, so its old sound is halted and the clip
// begins anew.
bool IsSamePlay(const Voice& a, const Voice& b) { return a.source == b.source && a.playCount == b.playCount; }
int VolumeOf(const Voice& voice) { return int(std::lround(Clamp01(voice.volume) * MIX_MAX_VOLUME)); }

}  // namespace

Mixer::Mixer() {
    mIsOpen = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (mIsOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Info("Playing without sound: {}", Mix_GetError());
    }
}

Mixer::~Mixer() {
    if (!mIsOpen) return;
    StopStream();
    for (const auto& [path, chunk] : mChunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

void Mixer::Play(std::span<const Voice> voices, bool paused) {
    if (!mIsOpen) return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        std::optional<Voice>& playing = mChannels[channel];
        if (!playing || std::ranges::any_of(voices, [&](const Voice& v) { return IsSamePlay(v, *playing); })) continue;
        Mix_HaltChannel(channel);
        playing.reset();
    }
    PlayStream(voices, paused);
    for (const Voice& voice : voices) {
        if (mStreamed && IsSamePlay(voice, *mStreamed)) continue;
        const std::optional<int> channel = ChannelOf(voice);
        if (!channel) continue;
        Mix_Volume(*channel, VolumeOf(voice));
        // A filled channel is not started again, even when its clip has run out or failed to
        // decode.
        if (!std::exchange(mChannels[*channel], voice)) {
            if (Mix_Chunk* chunk = Decode(*voice.clip)) Mix_PlayChannel(*channel, chunk, voice.loop ? -1 : 0);
        }
        (paused || voice.paused ? Mix_Pause : Mix_Resume)(*channel);
    }
}

void Mixer::PlayStream(std::span<const Voice> voices, bool paused) {
    auto voice = std::ranges::find_if(voices, [&](const Voice& v) { return mStreamed && IsSamePlay(v, *mStreamed); });
    if (voice == voices.end()) {
        StopStream();
        voice = std::ranges::find_if(voices, [&](const Voice& v) {
            const std::optional<int> channel = ChannelOf(v);
            // A long clip that already has a channel stays there, as moving it to the stream would
            // start it over.
            return v.clip->seconds >= kShortestStream && !(channel && mChannels[*channel]);
        });
        if (voice == voices.end()) return;
    }
    Mix_VolumeMusic(VolumeOf(*voice));
    if (!std::exchange(mStreamed, *voice)) {
        mStream = Mix_LoadMUS(voice->clip->file.c_str());
        // Mix_PlayMusic counts plays and Mix_PlayChannel counts repeats, so once is 1 here and 0
        // there.
        if (!mStream || Mix_PlayMusic(mStream, voice->loop ? -1 : 1) != 0) {
            Log::Error("{}.ogg: {}", voice->clip->path, Mix_GetError());
        }
    }
    (paused || voice->paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

void Mixer::StopStream() {
    mStreamed.reset();
    Mix_FreeMusic(std::exchange(mStream, nullptr));
}

// The one it is on, or else a free one.
std::optional<int> Mixer::ChannelOf(const Voice& voice) {
    std::optional<int> free;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (mChannels[channel] && IsSamePlay(*mChannels[channel], voice)) return channel;
        if (!mChannels[channel] && !free) free = channel;
    }
    // Empty when all channels are taken; Play then passes the voice over and tries again on its
    // next call.
    return free;
}

// On first use: the long clips begin behind a fade, and the short ones take no time.
Mix_Chunk* Mixer::Decode(const AudioClip& clip) {
    const auto [entry, isNew] = mChunks.try_emplace(clip.path, nullptr);
    // A file that fails keeps its null entry, so it is logged once.
    if (isNew && !(entry->second = Mix_LoadWAV(clip.file.c_str()))) Log::Error("{}.ogg: {}", clip.path, Mix_GetError());
    return entry->second;
}

}  // namespace tide
