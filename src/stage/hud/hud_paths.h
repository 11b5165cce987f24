#pragma once

#include <array>
#include <string_view>

// The objects below the HUD's root that more than one topic shows and hides.
namespace tide::HudPath {

inline constexpr std::string_view kPad = "Main/AnalogPad";
inline constexpr std::string_view kActionButton = "/BeachGameGUI/Main/JumpButton_Analog";
inline constexpr std::string_view kHintButton = "Main/HintButton";
inline constexpr std::string_view kWarpButton = "Main/TeleButton";
inline constexpr std::string_view kTutorialSign = "Main/Tutorial_StartSprite";
inline constexpr std::array<std::string_view, 5> kSlots = {"Main/Item00", "Main/Item01", "Main/Item02", "Main/Item03",
                                                           "Main/Item04"};

}  // namespace tide::HudPath
