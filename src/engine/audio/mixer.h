#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/audio/audio_system.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tide {

// Makes the sound card play the world's voices. With no sound card it stays silent, and nothing else changes.
class Mixer {
public:
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Starts, pauses and stops channels until they match.
    void Play(std::span<const Voice> voices, bool paused);

private:
    static constexpr int kChannelCount = 24;

    void PlayStream(std::span<const Voice> voices, bool paused);
    void StopStream();
    std::optional<int> ChannelOf(const Voice& voice);
    Mix_Chunk* Decode(const AudioClip& clip);

    bool mIsOpen = false;
    StringMap<Mix_Chunk*> mChunks;
    std::array<std::optional<Voice>, kChannelCount> mChannels;
    // One tune is decoded as it plays. Whole, it would take ten megabytes a minute and hold up the launch.
    std::optional<Voice> mStreamed;
    _Mix_Music* mStream = nullptr;
};

}  // namespace tide
