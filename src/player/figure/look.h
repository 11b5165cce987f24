#pragma once

#include "engine/base/color.h"

namespace tide {

template <class T>
class TypeInfo;

// Metres added to the half-widths of the slightest figure. All sixteen are of one height, so that every motion fits.
struct Physique {
    static void Describe(TypeInfo<Physique>& type);

    float shoulders = 0, waist = 0, hips = 0;
    float bust = 0, belly = 0;  // To the front.
    float limbs = 1;            // A factor on their thickness.
    float jaw = 0;              // From 0, pointed, to 1, square.
};

struct Garment {
    static void Describe(TypeInfo<Garment>& type);

    Color color, trim;
    float length = 0;  // Metres down the arm or the leg.
    float slack = 0;   // Metres between cloth and skin.
};

enum class HairStyle { Ponytail, Spiky, Bob, Puff, Long, Braid, Cropped, Curls, Bun, Swept, Locs, Bald };
enum class Headwear { None, Band, Flower, Cap, SunHat, Bandana, Goggles };

// A row of Data/Looks: all that sets one castaway's shape and colours apart. Faces and prints are pictures.
struct Look {
    static void Describe(TypeInfo<Look>& type);

    Color skin;
    Physique build;
    HairStyle hairStyle = HairStyle::Cropped;
    Color hair;
    Headwear headwear = Headwear::None;
    Color accent;  // Of the headwear and the hair's ties.
    Garment top;
    Color sleeves;
    bool highCollar = false;
    Garment bottom;
    bool sideStripe = false;  // Down the legs, in their trim.
    Color shoes;
};

}  // namespace tide
