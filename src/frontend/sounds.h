#pragma once

#include "core/sound/sound_manager.h"

namespace tide {

inline void PlayDecideSound() { SoundManager::Need().PlaySE("SE_Decide"); }

// The title and the menu share these, so that they play on from one to the other.
inline void PlayShoreMusic() {
    SoundManager::Need().PlayBGM("BGM_Main", SoundManager::BGMType::Primary);
    SoundManager::Need().PlaySE("SE_Ocean", SoundManager::BGMType::Primary);
}

}  // namespace tide
