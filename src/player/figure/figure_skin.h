#pragma once

#include "engine/scene/component.h"

namespace tide {

// On a figure's model node: gives the renderers below it the shapes of one of the sixteen looks.
class FigureSkin : public Component {
public:
    static void Describe(TypeInfo<FigureSkin>& type);

    void OnCreate() override;

private:
    int look = 0;          // A row of Data/Looks.
    int faceMaterial = 1;  // Of the head's two; the other is the body's.
};

}  // namespace tide
