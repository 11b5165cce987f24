#pragma once

#include "engine/scene/component.h"

namespace tide {

class Sea;

// Lifts, pitches and rolls a boat with the waves under it. Its parent, level with the sea, is what steers.
class SwellRider : public Component {
public:
    static void Describe(TypeInfo<SwellRider>& type);

    void OnFrame() override;

private:
    Handle<Sea> sea;
    Vec2 size{2, 4};      // Beam and length.
    float freeboard = 0;  // Extra height, so that no crest shows through the deck.
};

}  // namespace tide
