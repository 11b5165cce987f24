#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tide {

class SceneObject;

// The chosen character, as the main menu and the character select show it.
namespace MenuCharacter {

inline constexpr int kStatMax = 100;

struct Stat {
    int Total() const { return base + bonus; }

    std::string_view name;  // Of its objects in a window.
    int base = 0;
    int bonus = 0;  // From training.
};
// In the order of the training grid's rows.
using Stats = std::array<Stat, 3>;

// As character 0, so the registry must be empty.
void CreateFigure();
// Nothing while there is no figure.
std::optional<Stats> ReadStats();

// `window` has a child for each stat, and `numbers` a text for each.
void DrawGauges(const SceneObject& window, const SceneObject& numbers);
void DrawStatTitles(const SceneObject& window);
void DrawName(const SceneObject& window);

}  // namespace MenuCharacter
}  // namespace tide
