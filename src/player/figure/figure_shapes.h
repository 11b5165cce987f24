#pragma once

#include "player/figure/look.h"
#include "player/figure/skin_builder.h"

// The parts of a castaway. Limbs are modelled for the left side, where +x is towards the body.
// Only the face and the clothes are mapped; all else samples the clear top left corner of its picture.
namespace tide {

inline constexpr Vec3 kCream = Color::FromHex(0xFFF6E6).Rgb();

// From the neck to the shoes and the wrists.
void ShapeBody(SkinBuilder& skin, const Look& look);
void ShapeOpenHands(SkinBuilder& skin, const Look& look);
void ShapeFists(SkinBuilder& skin, const Look& look);
void ShapeHead(SkinBuilder& skin, const Look& look);
// With the headwear.
void ShapeHair(SkinBuilder& skin, const Look& look);
void ShapeTank(SkinBuilder& skin, const Look& look);

// For what sits on the head: begins shapes about the skull's centre.
void BeginOnHead(SkinBuilder& skin);
// A point `lift` above the skull. Azimuth 0 is the face, and polar 0 the crown.
Vec3 OnSkull(float azimuth, float polar, float lift = 0);
void ShapeHeadwear(SkinBuilder& skin, const Look& look);

}  // namespace tide
