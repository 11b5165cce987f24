/*
 * Ties the names that recipe files use to the members of the three structs. The descriptions nest:
 * a recipe reads its tracks through Track, and a track its instrument through Strand. The quoted
 * names are the file format, so changing one means changing the recipes that use it.
 */
#include "bake/synth/recipe.h"

namespace tide {

void Strand::Describe(TypeInfo<Strand>& type) {
    type.Field("source", &Strand::source).Field("ratio", &Strand::ratio).Field("hz", &Strand::hz);
    type.Field("gain", &Strand::gain).Field("glideTo", &Strand::glideTo).Field("glide", &Strand::glide);
    type.Field("attack", &Strand::attack).Field("decay", &Strand::decay).Field("release", &Strand::release);
    type.Field("sharpness", &Strand::sharpness).Field("vibrato", &Strand::vibrato);
    type.Field("flutter", &Strand::flutter).Field("flutterDepth", &Strand::flutterDepth);
}

void Track::Describe(TypeInfo<Track>& type) {
    type.Field("instrument", &Track::instrument).Field("notes", &Track::notes).Field("chords", &Track::chords);
    type.Field("at", &Track::at).Field("step", &Track::step).Field("transpose", &Track::transpose);
    type.Field("gain", &Track::gain).Field("pan", &Track::pan);
}

// All members are listed here, as in the other two; a new one needs its own entry before a file
// can set it.
void Recipe::Describe(TypeInfo<Recipe>& type) {
    type.Field("name", &Recipe::name).Field("tempo", &Recipe::tempo).Field("beats", &Recipe::beats);
    type.Field("loop", &Recipe::loop).Field("stereo", &Recipe::stereo).Field("loudness", &Recipe::loudness);
    type.Field("reverb", &Recipe::reverb).Field("looseness", &Recipe::looseness).Field("tracks", &Recipe::tracks);
}

}  // namespace tide
