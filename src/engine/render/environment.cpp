/*
 * Registers every field of Atmosphere under its own name as a field of Environment. A field added
 * to Atmosphere needs an entry here as well, or the type information will not know it.
 */
#include "engine/render/environment.h"

#include "engine/scene/type_info.h"

namespace tide {

void Environment::Describe(TypeInfo<Environment>& type) {
    using A = Atmosphere;
    type.Field("sunlight", &A::sunlight).Field("shadeAbove", &A::shadeAbove).Field("shadeBelow", &A::shadeBelow);
    type.Field("zenith", &A::zenith).Field("horizon", &A::horizon).Field("sunGlow", &A::sunGlow);
    // An unset `discHeight` has a meaning of its own, that the disc stands where the sun is, so
    // the optional itself is registered and not a plain number.
    type.Field("discSize", &A::discSize).Field("discHeight", &A::discHeight).Field("stars", &A::stars);
    type.Field("cloudLight", &A::cloudLight).Field("cloudShade", &A::cloudShade);
    type.Field("overcast", &A::overcast).Field("lightning", &A::lightning).Field("wind", &A::wind);
    type.Field("haze", &A::haze).Field("hazeStart", &A::hazeStart).Field("hazeDensity", &A::hazeDensity);
    type.Field("lagoon", &A::lagoon).Field("shallows", &A::shallows).Field("openWater", &A::openWater);
    type.Field("deeps", &A::deeps).Field("foam", &A::foam).Field("sparkle", &A::sparkle);
    type.Field("underwater", &A::underwater).Field("shadowArea", &A::shadowArea);
}

}  // namespace tide
