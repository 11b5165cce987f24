#pragma once

#include <vector>

#include "bake/synth/recipe.h"

namespace tide {

struct Note {
    float start = 0;  // Seconds.
    float length = 0;
    float hz = 0;
    float force = 1;
};

// The notes of one playing of a track, from time 0. Words that it cannot read are logged.
std::vector<Note> ReadScore(const Track& track, float tempo);

}  // namespace tide
