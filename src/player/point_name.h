#pragma once

#include <optional>
#include <string_view>

namespace tide {

class SceneObject;

// What the name of a check point or ride says: "checku033", "ride01006", "checkr3001".
struct PointName {
    // Logs a name that breaks the rule. The result is good while the object keeps its name.
    static std::optional<PointName> Of(const SceneObject& point);

    std::string_view prefix;  // Six characters.
    int number = 0;           // Three digits.
    int axis = 0;             // One more, for a rolling block.
};

}  // namespace tide
