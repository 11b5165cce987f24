#pragma once

// The character's enumerations that the tables and the saves need too. Player2 has an alias of each.
namespace tide {

// clang-format off
enum class CharaType {
    Null = -1,
    Chara00, Chara01, Chara02, Chara03, Chara04, Chara05, Chara06, Chara07,
    Chara08, Chara09, Chara10, Chara11, Chara12, Chara13, Chara14, Chara15,
    CharaNum,
};

enum class ModelNum {
    Null = -1,
    Model00, Model01, Model02, Model03, Model04, Model05, Model06, Model07,
    Model08, Model09, Model10, Model11, Model12, Model13, Model14, Model15,
    ModelNum,
};
// clang-format on

inline constexpr int kCharaCount = static_cast<int>(CharaType::CharaNum);

// A computer opponent's running style, and how it chooses its flag.
enum class NPCAIType { Default, FsatDush, FinalDush, MarkDush, AINum };
enum class NPCTargetAIType { Standard, Efficiency, OpenPoint, MarkPoint, AINum };

}  // namespace tide
