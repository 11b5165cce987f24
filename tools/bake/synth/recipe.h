#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/type_info.h"

// What the files in tools/bake/sounds hold. Times are in seconds unless they say beats.
namespace tide {

// One strand of an instrument's sound.
struct Strand {
    enum class Source { Sine, String, Noise };
    static void Describe(TypeInfo<Strand>& type);

    Source source = Source::Sine;
    float ratio = 1;  // Of the note's pitch. For noise, the middle of its band.
    float hz = 0;     // In place of the note's pitch.
    float gain = 1;
    float glideTo = 1;  // The pitch heads for this multiple, in about `glide`.
    float glide = 0.1f;
    float attack = 0.002f;
    float decay = 0;         // To a tenth; 0 holds the level.
    float release = 0.08f;   // After the note's end.
    float sharpness = 1;     // Of the noise's band, or of the string's pluck from 0 to 1.
    float vibrato = 0;       // A share of the pitch.
    float flutter = 0;       // Random swells a second,
    float flutterDepth = 1;  // and how deep they go.
};

using Instrument = std::vector<Strand>;

struct Track {
    static void Describe(TypeInfo<Track>& type);

    Instrument instrument;
    // One word a step: a pitch such as F#4, x for an unpitched hit, - to hold, . to rest; | is only for the eye.
    // With `chords` the pattern is played once over each: a digit picks a chord's note, * strums down and ^ up.
    // A word that ends in ' is played softly.
    std::string notes;
    std::vector<std::string> chords;  // Each a row of pitches.
    std::vector<float> at{0};         // The beats at which it begins.
    float step = 0.5f;                // Beats.
    float transpose = 0;              // Semitones.
    float gain = 1;
    float pan = 0;
};

struct Recipe {
    static void Describe(TypeInfo<Recipe>& type);

    std::string name;
    float tempo = 60;  // At this, beats are seconds.
    float beats = 1;
    bool loop = false;  // What rings past the end is heard at the start.
    bool stereo = false;
    float loudness = -17;  // Decibels below full scale, in its loudest fifth of a second.
    float reverb = 0;
    float looseness = 0;  // How far a player strays from the beat.
    std::vector<Track> tracks;
};

}  // namespace tide
