#pragma once

#include "engine/geometry/model/arrangement.h"

namespace tide {

class Random;

// A wall of crags along a line, with no gap in what collides: see docs/modelling.md.
class Cliffs : public Arrangement {
public:
    static void Describe(TypeInfo<Cliffs>& type);

    std::vector<Data> line;  // Through the crags' middles: [x, z], or [x, top, z].
    bool closed = false;
    float top = 6;      // For the points that give none.
    float rise = 1.5f;  // Each crag is up to this much higher, never lower.
    float radius = 2.8f;
    Color color = Color::FromHex(0xCF9F76);
    Color turf = Color::FromHex(0x86C548);
    bool bare = false;
    float course = 2.1f;       // The height of a layer of rock.
    std::vector<Data> models;  // What grows on top: each a part or a list of parts.
    float growth = 0.7f;       // Models to a crag.

private:
    std::vector<Placed> Arrange() override;
    void AddCrag(Vec3 summit, Random& random, std::vector<Placed>& placed) const;
    float FootOf(Vec3 summit) const;
};

}  // namespace tide
