/*
 * Lists the fields of a look and of its nested build and garments by name for the type system. The
 * names are plain strings beside member pointers, so the compiler does not notice when a member is
 * renamed or added without its entry here.
 */
#include "player/figure/look.h"

#include "engine/scene/type_info.h"

namespace tide {

void Physique::Describe(TypeInfo<Physique>& type) {
    type.Field("shoulders", &Physique::shoulders)
        .Field("waist", &Physique::waist)
        .Field("hips", &Physique::hips)
        .Field("bust", &Physique::bust)
        .Field("belly", &Physique::belly)
        .Field("limbs", &Physique::limbs)
        .Field("jaw", &Physique::jaw);
}

void Garment::Describe(TypeInfo<Garment>& type) {
    type.Field("color", &Garment::color)
        .Field("trim", &Garment::trim)
        .Field("length", &Garment::length)
        .Field("slack", &Garment::slack);
}

// `build`, `top` and `bottom` are structures, whose own Describe names what is in them.
void Look::Describe(TypeInfo<Look>& type) {
    type.Field("skin", &Look::skin)
        .Field("build", &Look::build)
        .Field("hairStyle", &Look::hairStyle)
        .Field("hair", &Look::hair)
        .Field("headwear", &Look::headwear)
        .Field("accent", &Look::accent)
        .Field("top", &Look::top)
        .Field("sleeves", &Look::sleeves)
        .Field("highCollar", &Look::highCollar)
        .Field("bottom", &Look::bottom)
        .Field("sideStripe", &Look::sideStripe)
        .Field("shoes", &Look::shoes);
}

}  // namespace tide
