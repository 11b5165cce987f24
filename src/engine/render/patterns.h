#pragma once

#include "engine/render/image.h"

// The generated pictures that the shaders work from. Their channels are data, not colours.
namespace tide {

// It tiles. Red: blotches; green: the net of caustics; blue: sand ripples; alpha: fine grain.
Image PaintNoise();
// Half a turn of heaped clouds, with the horizon in the first row. Red: light, times alpha; alpha: cover.
Image PaintClouds();

}  // namespace tide
