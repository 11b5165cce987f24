#pragma once

#include "engine/scene/component.h"

namespace tide {

class Sprite;

// A slider for the music or the sounds, on the button and sprite of its track. It does not save.
class VolumeController : public Component {
public:
    enum class VolumeType { BGM, SE };

    static void Describe(TypeInfo<VolumeController>& type);

    // From 0 to 1: draws the slider there and applies the volume.
    void SetVolume(float volume);
    // From a touch's x in screen pixels. The track is centred on the screen.
    void SetVolumeFromPosition(float posX);
    void SetTargetVolume(float volume);
    void ButtonDownController();
    void ButtonAutoFireController() { ButtonDownController(); }

    // In screen pixels.
    float MaxBarScale() const { return maxBarScale * mResolutionScale; }
    float MaxPosX() const { return maxPosX * mResolutionScale; }
    float MinPosX() const { return minPosX * mResolutionScale; }

    void OnStart() override;

private:
    void MeasureInPixels();
    float Span() const { return std::abs(MaxPosX() - MinPosX()); }

    VolumeType volumeType = VolumeType::BGM;
    float minPosX = -200;
    float maxPosX = 200;
    float maxBarScale = 25;
    Handle<Sprite> barSprite;
    Handle<SceneObject> cursorSprite;
    float mResolutionScale = 1;
};

}  // namespace tide
