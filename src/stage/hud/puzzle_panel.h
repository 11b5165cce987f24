#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tide {

// On a panel's check point ("checkg104"): how its buttons look in the world, from left to right.
class PanelFaces : public Component {
public:
    struct Face {
        static void Describe(TypeInfo<Face>& type);

        Color color = Color::FromHex(0x2AA9A6);
        std::string emblem = "circle";  // A sprite of the collection Emblems.
        Color ink;
    };

    static void Describe(TypeInfo<PanelFaces>& type);

    std::vector<Face> buttons;
};

// On each of the HUD's panels: dresses its buttons as those of the point that the player stands at.
class PuzzlePanel : public Component {
public:
    void ShowFacesOf(int checkID);

    void OnLateFrame() override;

private:
    std::optional<int> mShownID;
};

}  // namespace tide
