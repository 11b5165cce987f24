#include "frontend/settings/volume_controller.h"

#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "core/utility.h"
#include "engine/device/device.h"
#include "engine/gui/button.h"
#include "engine/gui/sprite.h"

namespace tide {

void VolumeController::Describe(TypeInfo<VolumeController>& type) {
    type.Field("volumeType", &VolumeController::volumeType).Field("maxBarScale", &VolumeController::maxBarScale);
    type.Field("minPosX", &VolumeController::minPosX).Field("maxPosX", &VolumeController::maxPosX);
    type.Field("barSprite", &VolumeController::barSprite).Field("cursorSprite", &VolumeController::cursorSprite);
}

void VolumeController::OnStart() {
    Button& button = Owner().Need<Button>();
    button.pressed.Add(*this, &VolumeController::ButtonDownController);
    button.repeated.Add(*this, &VolumeController::ButtonAutoFireController);
    mResolutionScale = Utility::GetResolutionScale().x;
    MeasureInPixels();
    SetVolume(volumeType == VolumeType::SE ? Game::Need().SEVolume() : Game::Need().BGMVolume());
}

// The track follows the screen's width, whatever scale the window around it has taken. So that scale is undone along
// x, and given back to the things that must keep their shape.
void VolumeController::MeasureInPixels() {
    const Vec3 window(Owner().Scale().x, 1, 1);
    Owner().SetLocalScale(Owner().LocalScale() / window);
    Sprite& track = Owner().Need<Sprite>();
    track.SetScale(track.Scale() * window);
    track.SetSize(track.Size() + Vec2(Span() / window.x - std::abs(maxPosX - minPosX), 0));
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject& part = Owner().Child(i);
        part.SetLocalPosition(part.LocalPosition() * Vec3(mResolutionScale, 1, 1));
        if (&part != &barSprite->Owner()) part.SetLocalScale(part.LocalScale() * window);
    }
}

void VolumeController::SetVolume(float volume) {
    barSprite->SetScale({MaxBarScale() * volume, 1, 1});
    Vec3 cursor = cursorSprite->LocalPosition();
    cursor.x = MinPosX() + Span() * volume;
    cursorSprite->SetLocalPosition(cursor);
    SetTargetVolume(volume);
}

void VolumeController::SetVolumeFromPosition(float posX) {
    const float x = posX - GetSystem<Device>().ScreenSize().x / 2;
    SetVolume(x >= MaxPosX() ? 1 : x <= MinPosX() ? 0 : (x - MinPosX()) / Span());
}

void VolumeController::SetTargetVolume(float volume) {
    if (volumeType == VolumeType::SE) {
        Game::Need().SetSEVolume(volume);
        SoundManager::Need().SetSEVolume(volume);
    } else {
        Game::Need().SetBGMVolume(volume);
        SoundManager::Need().SetBGMVolume(volume);
    }
}

// The finger on the slider, which need not be the first on the screen: a thumb may still rest on the pad.
void VolumeController::ButtonDownController() { SetVolumeFromPosition(Owner().Need<Button>().FingerPosition().x); }

}  // namespace tide
