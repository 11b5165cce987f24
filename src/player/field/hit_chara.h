#pragma once

#include "engine/scene/scene_object.h"

namespace tide {

// Whether it is the character that has bumped into something.
inline bool IsHitChara(const Contact& contact) { return contact.other.Tag() == "HitChara"; }

}  // namespace tide
