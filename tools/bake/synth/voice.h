#pragma once

#include <vector>

#include "bake/synth/score.h"
#include "engine/base/random.h"

namespace tide {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// From the note's start until the strand has died away.
Samples Sound(const Strand& strand, const Note& note, Random& random);

}  // namespace tide
