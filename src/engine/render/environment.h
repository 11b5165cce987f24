#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace tide {

// The light, sky and water colours of a place. The defaults are a bright morning.
struct Atmosphere {
    // From 0 to 1: how much lamps show. By day their full light would burn the sand out.
    float LampShare() const { return Lerp(0.22f, 1, SmoothStep(1, 0.62f, sunlight.g)); }

    // A surface's colour is multiplied by a mix of the sunlight and the shade, which depends on which way it faces.
    Color sunlight{1.06f, 1.02f, 0.94f};
    Color shadeAbove{0.60f, 0.66f, 0.86f};
    Color shadeBelow{0.68f, 0.56f, 0.56f};

    // Where shadows fall, in x and z. The smaller it is, the finer they are. Without it, all the land is covered.
    std::optional<Rect> shadowArea;

    // Under water these three are the murk when looking up, ahead and (`deeps`) down.
    Color zenith = Color::FromHex(0x4FB0F0);
    Color horizon = Color::FromHex(0xCDEEF2);
    Color sunGlow = Color::FromHex(0xFFF6D8, 0.3f);  // The sky round the sun, and its path on the sea.
    float discSize = 2.2f;                           // The radius of the sun or moon, in degrees.
    std::optional<float> discHeight;  // Degrees. A follow camera sees only a low one, whose shadows would be endless.
    float stars = 0;

    Color cloudLight = Color::FromHex(0xFFFDF6);  // Its alpha is that of the heaped clouds on the horizon.
    Color cloudShade = Color::FromHex(0xC3DEF3);
    float overcast = 0.25f;  // From 0 to 1: how much of the sky the high clouds cover.
    float lightning = 0;     // Flashes a minute.

    Color haze = Color::FromHex(0xA9DAF0);
    float hazeStart = 13;         // Metres.
    float hazeDensity = 0.0075f;  // For each metre beyond.
    float wind = 1;               // How hard leaves sway.

    Color lagoon = Color::FromHex(0x38D6CC);  // What sunken things fade to.
    Color shallows = Color::FromHex(0x3FD8D0);
    Color openWater = Color::FromHex(0x12AECC);
    Color deeps = Color::FromHex(0x1673C0);
    Color foam = Color::FromHex(0xFFFFFA);
    float sparkle = 1;  // Of glints and caustics.

    bool underwater = false;
};

// Gives a scene its atmosphere. The sunlight travels along the object's +z. Of several, the last shown holds.
class Environment : public Renderer, public Atmosphere {
public:
    static void Describe(TypeInfo<Environment>& type);
};

}  // namespace tide
