/*
 * Loads clips and keeps time for the sources that play them, without touching a sound device. Load
 * finds a clip's length from the raw file, EndFrame counts the position of playing sources up to
 * it, and Voices reports what should be heard now.
 */
#include "engine/audio/audio_system.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // The last byte is the highest, so 01 02 gives 0x0201, or 513. The cast keeps a negative char
    // from filling the upper bits.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | std::uint8_t(*byte);
    return value;
}

// The sample rate stands in the first page and the sample count in the last, so nothing need be decoded.
std::optional<float> VorbisSeconds(std::string_view file) {
    constexpr std::size_t kRateOffset = 12, kCountOffset = 6;
    const std::size_t header = file.find("\1vorbis");
    const std::size_t lastPage = file.rfind(std::string_view("OggS\0", 5));
    if (header == file.npos || lastPage == file.npos) return std::nullopt;
    if (header + kRateOffset + 4 > file.size() || lastPage + kCountOffset + 8 > file.size()) return std::nullopt;
    const std::uint64_t rate = LittleEndian(file.substr(header + kRateOffset, 4));
    if (rate == 0) return std::nullopt;
    return float(LittleEndian(file.substr(lastPage + kCountOffset, 8))) / float(rate);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioSystem::Load(std::string_view path) {
    if (const auto known = mClips.find(path); known != mClips.end()) return known->second;
    // The entry is made before the file is read, so a failure leaves null behind and is not tried
    // again.
    std::shared_ptr<const AudioClip>& clip = mClips[std::string(path)];
    const std::string file = fmt::format("{}.ogg", path);
    const std::optional<std::string> bytes = mAssets.ReadFile(file);
    if (const std::optional<float> seconds = bytes ? VorbisSeconds(*bytes) : std::nullopt) {
        clip = std::make_shared<AudioClip>(AudioClip{std::string(path), *mAssets.Locate(file), *seconds});
    } else {
        Log::Error("{}: {}", file, bytes ? "not an Ogg Vorbis file" : "no such file");
    }
    return clip;
}

std::vector<Voice> AudioSystem::Voices() const {
    std::vector<Voice> voices;
    for (const Handle<AudioSource>& source : mSources) {
        // Paused sources are reported too, or the mixer would drop them and could not go on from
        // the same place.
        if (!source || source->mState == AudioSource::State::Stopped) continue;
        voices.push_back({source, source->mClip, source->mPlayCount, source->volume * mListenerVolume, source->loop,
                          !source->IsPlaying()});
    }
    return voices;
}

void AudioSystem::EndFrame() {
    std::erase_if(mSources, [](const Handle<AudioSource>& source) { return !source; });
    for (const Handle<AudioSource>& source : mSources) {
        if (!source->IsPlaying() || source->loop) continue;
        // A playing source has a clip, since Play refuses without one and SetClip stops first.
        if (source->mPosition >= source->mClip->seconds) source->Stop();
        source->mPosition += kFixedStep;
    }
}

}  // namespace tide
