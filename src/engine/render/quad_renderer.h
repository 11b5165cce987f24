#pragma once

#include <vector>

#include "engine/render/quad.h"
#include "engine/render/renderer.h"

namespace tide {

// The base of sprites and texts. A camera draws them after all else, by sorting order, then from far to near, then in
// the order of the scene tree. The first material's colour, if there is one, multiplies the tints.
class QuadRenderer : public Renderer {
public:
    // Appends its quads, back to front, in the owner's local space. It is called only when the world is drawn.
    virtual void AddQuads(std::vector<Quad>& /*quads*/) {}
};

}  // namespace tide
