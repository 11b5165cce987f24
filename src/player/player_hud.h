#pragma once

#include <string_view>

namespace tide {

// What the character needs of the stage's HUD, which it finds by type. With no HUD it is always free to move.
class PlayerHud {
public:
    // guiOffFlg is set, and hintFlg and warpFlg are not.
    virtual bool IsUsable() const = 0;
    // The pad's forward deflection, from -1 to 1.
    virtual float AccelePercentag() const = 0;
    virtual void SetMainGUISpriteActive(std::string_view name, bool active) = 0;

protected:
    ~PlayerHud() = default;
};

}  // namespace tide
