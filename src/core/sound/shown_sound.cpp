/*
 * Passes its sound name on at each enabling; an unknown name or a lack of idle voices means
 * silence.
 */
#include "core/sound/shown_sound.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/type_info.h"

namespace tide {

void ShownSound::Describe(TypeInfo<ShownSound>& type) { type.Field("sound", &ShownSound::sound); }

void ShownSound::OnEnable() { SoundManager::Need().PlaySE(sound); }

}  // namespace tide
