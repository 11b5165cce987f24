#pragma once

#include "engine/geometry/model/sculpture.h"

namespace tide {

// Adds a list of parts, or a single one, as docs/modelling.md describes them. A faulty part is reported and left out.
void BuildParts(const Data& parts, MeshBuilder& mesh, Purpose purpose);

}  // namespace tide
