#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"

namespace tide {

class AudioSource;

// Plays every sound by name: music and looped ambience on two channels each, and one-shots on eight voices.
// The requests tell whether the sound started. Its creation must come before Game's, which sets the volumes.
class SoundManager : public Singleton<SoundManager> {
public:
    enum class BGMType { Primary, Secondary, Num };

    struct AudioClipInfo {
        std::string resourceName;
        std::string name;
    };

    static constexpr int MaxSENum = 8;

    static void Describe(TypeInfo<SoundManager>& type);
    void OnCreate() override;

    // Looped. A request for the name that the channel already holds is refused, so music plays on across scenes.
    bool PlayBGM(std::string_view bgmName, BGMType type, float volume = 1);
    // These always start it afresh.
    bool PlayBGM(std::string_view bgmName, BGMType type, bool loopFlag) { return PlayBGM(bgmName, type, 1, loopFlag); }
    bool PlayBGM(std::string_view bgmName, BGMType type, float volume, bool loopFlag);
    void StopBGM(BGMType type) { Music(type).Stop(); }
    void PauseBGM(BGMType type);
    void PlayBGM(BGMType type);
    bool IsPlayBGM(BGMType type);

    // A one-shot. It is dropped when all voices are busy.
    bool PlaySE(std::string_view seName, float volume = 1);

    // Ambience, under the same rules as music.
    bool PlaySE(std::string_view seName, BGMType type, float volume = 1);
    void StopSE(BGMType type) { Ambience(type).Stop(); }
    void PauseSE(BGMType type);
    void PlaySE(BGMType type);
    bool IsPlaySE(BGMType type);

    // From 0 to 1. Music and ambience follow at once; a one-shot keeps the volume it started with.
    float BGMVolume() const { return mBGMVolume; }
    void SetBGMVolume(float volume);
    float SEVolume() const { return mSEVolume; }
    void SetSEVolume(float volume);

private:
    struct Channel {
        void Stop();
        void Follow(float masterVolume);

        Handle<AudioSource> source;
        std::string name;  // Empty once stopped.
        float requestVolume = 0;
    };
    using Channels = std::array<Channel, std::size_t(BGMType::Num)>;

    Channel& Music(BGMType type) { return mMusic.at(std::size_t(type)); }
    Channel& Ambience(BGMType type) { return mAmbience.at(std::size_t(type)); }
    bool StartUnlessHeld(Channel& channel, std::string_view name, float masterVolume, float volume);
    bool Start(Channel& channel, std::string_view name, float masterVolume, float volume, bool loop);
    void Play(AudioSource& source, const AudioClipInfo& info, float volume, bool loop);

    std::string rootPath = "Sound/";
    std::vector<std::string> names, fileNames;

    StringMap<AudioClipInfo> mAudioClipInfos;
    Channels mMusic, mAmbience;
    std::array<Handle<AudioSource>, MaxSENum> mSESources;
    float mBGMVolume = 0, mSEVolume = 0;
};

}  // namespace tide
