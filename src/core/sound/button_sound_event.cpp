/*
 * Connects a button's press and release events to sound effects, once, when the component starts.
 */
#include "core/sound/button_sound_event.h"

#include "core/sound/sound_manager.h"
#include "engine/gui/button.h"

namespace tide {
namespace {

void PlayIfNamed(const std::string& name) {
    if (!name.empty()) SoundManager::Need().PlaySE(name);
}

}  // namespace

void ButtonSoundEvent::Describe(TypeInfo<ButtonSoundEvent>& type) {
    type.Field("parent", &ButtonSoundEvent::parent)
        .Field("buttonDownSoundName", &ButtonSoundEvent::buttonDownSoundName)
        .Field("buttonUpSoundName", &ButtonSoundEvent::buttonUpSoundName);
}

void ButtonSoundEvent::OnStart() {
    if (!parent) parent = Owner().Get<Button>();
    // Without any button there is nothing to listen to, so the component removes itself.
    if (!parent) return Remove();
    // The names are read when the event fires, so changing them later takes effect.
    parent->pressed.Add(*this, [this](Button&) { PlayIfNamed(buttonDownSoundName); });
    parent->released.Add(*this, [this](Button&) { PlayIfNamed(buttonUpSoundName); });
}

}  // namespace tide
