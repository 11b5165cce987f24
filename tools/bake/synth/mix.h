#pragma once

#include <string>
#include <vector>

#include "bake/synth/voice.h"

namespace tide {

// One or two channels, at the recipe's loudness.
std::vector<Samples> Mix(const Recipe& recipe);

// The bytes of a 16-bit WAV file.
std::string Wave(const std::vector<Samples>& channels);

}  // namespace tide
