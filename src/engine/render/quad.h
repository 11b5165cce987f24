#pragma once

#include <array>

#include "engine/base/color.h"

namespace tide {

class Texture;

// A flat, tinted piece of a picture.
struct Quad {
    // An upright rectangle in the plane z = 0.
    static Quad Covering(Rect rect, const Texture* texture = nullptr, Color tint = {}) {
        const float right = rect.x + rect.width, top = rect.y + rect.height;
        return {{{{rect.x, rect.y, 0}, {right, rect.y, 0}, {right, top, 0}, {rect.x, top, 0}}}, texture, tint};
    }

    // `across` and `up` reach from the centre to the edges.
    static Quad Around(Vec3 centre, Vec3 across, Vec3 up, const Texture* texture, Color tint) {
        return {
            {centre - across - up, centre + across - up, centre + across + up, centre - across + up}, texture, tint};
    }

    std::array<Vec3, 4> corners{};     // Bottom left, bottom right, top right, top left.
    const Texture* texture = nullptr;  // Null for a plain colour. Its supplier keeps it alive.
    Color tint;
    Vec2 uvTopLeft{0, 0};
    Vec2 uvBottomRight{1, 1};
    float additive = 0;  // At 1 it only adds light.
};

}  // namespace tide
