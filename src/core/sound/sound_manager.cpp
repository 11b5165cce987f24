/*
 * Plays music, ambience and short effects through audio sources that it adds to its own object.
 * Sounds are looked up by name in a table built on creation, and a name that is not in it starts
 * nothing. Music and ambience have a channel for each type, which remembers its sound and
 * requested volume, while short effects borrow an idle voice from a shared pool.
 */
#include "core/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"

namespace tide {

void SoundManager::Describe(TypeInfo<SoundManager>& type) {
    type.Field("rootPath", &SoundManager::rootPath)
        .Field("names", &SoundManager::names)
        .Field("fileNames", &SoundManager::fileNames);
}

void SoundManager::OnCreate() {
    // A later copy stops here, before it adds sources or fills its table.
    if (!KeepFirstInstance()) return;
    // The playback methods use these sources without testing them, so they have to exist before
    // the first call.
    for (Channel& channel : mMusic) channel.source = Owner().Add<AudioSource>();
    for (Handle<AudioSource>& voice : mSESources) voice = Owner().Add<AudioSource>();
    for (Channel& channel : mAmbience) channel.source = Owner().Add<AudioSource>();

    if (fileNames.size() < names.size()) Log::Error("{}: a sound has no entry in fileNames", Owner().Path());
    // Names and files pair up by index, as far as the shorter list goes: five names with four
    // files register four sounds. Of two equal names, the later one stays.
    for (std::size_t i = 0; i < std::min(names.size(), fileNames.size()); ++i) {
        mAudioClipInfos[names[i]] = {rootPath + fileNames[i], names[i]};
    }
}

bool SoundManager::PlayBGM(std::string_view bgmName, BGMType type, float volume) {
    return StartUnlessHeld(Music(type), bgmName, mBGMVolume, volume);
}

// Unlike the overload without a loop flag, this restarts a track that the channel already holds.
bool SoundManager::PlayBGM(std::string_view bgmName, BGMType type, float volume, bool loopFlag) {
    return Start(Music(type), bgmName, mBGMVolume, volume, loopFlag);
}

void SoundManager::PauseBGM(BGMType type) { Music(type).source->Pause(); }
void SoundManager::PlayBGM(BGMType type) { Music(type).source->Play(); }
bool SoundManager::IsPlayBGM(BGMType type) { return Music(type).source->IsPlaying(); }

bool SoundManager::PlaySE(std::string_view seName, float volume) {
    const auto info = mAudioClipInfos.find(seName);
    if (info == mAudioClipInfos.end()) return false;
    const auto idle = std::ranges::find_if(mSESources, [](const auto& voice) { return !voice->IsPlaying(); });
    // With every voice busy the new effect is dropped; none is cut off for it.
    if (idle == mSESources.end()) return false;
    // The volume is fixed here. SetSEVolume adjusts the ambience channels, not effects already
    // sounding.
    Play(**idle, info->second, mSEVolume * volume, false);
    return true;
}

bool SoundManager::PlaySE(std::string_view seName, BGMType type, float volume) {
    return StartUnlessHeld(Ambience(type), seName, mSEVolume, volume);
}

void SoundManager::PauseSE(BGMType type) { Ambience(type).source->Pause(); }
void SoundManager::PlaySE(BGMType type) { Ambience(type).source->Play(); }
bool SoundManager::IsPlaySE(BGMType type) { return Ambience(type).source->IsPlaying(); }

void SoundManager::SetBGMVolume(float volume) {
    mBGMVolume = volume;
    for (Channel& channel : mMusic) channel.Follow(volume);
}

void SoundManager::SetSEVolume(float volume) {
    mSEVolume = volume;
    for (Channel& channel : mAmbience) channel.Follow(volume);
}

bool SoundManager::StartUnlessHeld(Channel& channel, std::string_view name, float masterVolume, float volume) {
    // The channel's stored name decides, not whether its source is sounding, so a paused track is
    // refused as well. An empty name goes on to the lookup, since a stopped channel's name is
    // empty too.
    if (name.empty() || channel.name != name) return Start(channel, name, masterVolume, volume, true);
    Log::Info("{} is already playing.", name);
    return false;
}

bool SoundManager::Start(Channel& channel, std::string_view name, float masterVolume, float volume, bool loop) {
    const auto info = mAudioClipInfos.find(name);
    // An unknown name leaves the channel untouched, and what it was playing goes on.
    if (info == mAudioClipInfos.end()) {
        Log::Warning("not register bgm:{}", name);
        return false;
    }
    channel.name = info->second.name;
    // Kept apart from the master volume so that Follow can work out the product anew: a request of
    // 0.5 sounds at 0.4 under a master of 0.8, and at 0.2 once that drops to 0.4.
    channel.requestVolume = volume;
    Play(*channel.source, info->second, masterVolume * volume, loop);
    return true;
}

void SoundManager::Play(AudioSource& source, const AudioClipInfo& info, float volume, bool loop) {
    source.SetClip(GetSystem<AudioSystem>().Load(info.resourceName));
    source.volume = volume;
    source.loop = loop;
    source.Play();
}

void SoundManager::Channel::Stop() {
    source->SetClip(nullptr);
    // Forgetting the name lets StartUnlessHeld accept the same sound again.
    name.clear();
}

void SoundManager::Channel::Follow(float masterVolume) { source->volume = masterVolume * requestVolume; }

}  // namespace tide
