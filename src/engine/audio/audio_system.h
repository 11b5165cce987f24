#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/string_map.h"
#include "engine/scene/handle.h"
#include "engine/scene/system.h"

namespace tide {

class Assets;
class AudioSource;

struct AudioClip {
    std::string path;  // "Sound/SE_Set".
    std::string file;
    float seconds = 0;
};

// One source's sound at this moment, as the mixer needs it.
struct Voice {
    Handle<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    int playCount = 0;
    float volume = 1;  // With the listener's.
    bool loop = false;
    bool paused = false;
};

// The clips and the listener. It makes no sound itself: the Mixer plays what Voices() reports.
class AudioSystem : public System {
public:
    explicit AudioSystem(Assets& assets) : mAssets(assets) {}

    // The Ogg Vorbis file `path` + ".ogg". A missing or broken one is logged once and gives null.
    std::shared_ptr<const AudioClip> Load(std::string_view path);

    float ListenerVolume() const { return mListenerVolume; }
    void SetListenerVolume(float volume) { mListenerVolume = volume; }

    std::vector<Voice> Voices() const;

    void EndFrame() override;

private:
    friend class AudioSource;

    Assets& mAssets;
    StringMap<std::shared_ptr<const AudioClip>> mClips;
    std::vector<Handle<AudioSource>> mSources;
    float mListenerVolume = 1;
};

}  // namespace tide
