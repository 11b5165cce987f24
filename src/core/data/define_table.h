#pragma once

#include <string>

#include "core/singleton.h"

namespace tide {

struct GamesVibrationParameter {
    static void Describe(TypeInfo<GamesVibrationParameter>& type);
    int m_Run = 0, m_Sliding = 0;  // Milliseconds.
};

struct VibrationLoopParameter {
    static void Describe(TypeInfo<VibrationLoopParameter>& type);
    float m_MoveStart = 0, m_MoveMax = 0;  // Seconds between pulses, when standing and at full speed.
};

struct VibrationWaitParameter {
    static void Describe(TypeInfo<VibrationWaitParameter>& type);
    float m_SlidingWaitTime = 0;  // Seconds.
};

struct GameSettingParameter {
    static void Describe(TypeInfo<GameSettingParameter>& type);

    int Vibration_Run() const { return m_GamesVibrationParameter.m_Run; }
    int Vibration_Sliding() const { return m_GamesVibrationParameter.m_Sliding; }
    float Vibration_MoveStart() const { return m_VibrationLoopParameter.m_MoveStart; }
    float Vibration_MoveMax() const { return m_VibrationLoopParameter.m_MoveMax; }
    float Vibration_SlidingWaitTime() const { return m_VibrationWaitParameter.m_SlidingWaitTime; }
    // The interval of the running vibration at this share of the top speed.
    float GetMoveTimerRate(float speedRate) const {
        return Lerp(Vibration_MoveStart(), Vibration_MoveMax(), Clamp01(speedRate));
    }

    GamesVibrationParameter m_GamesVibrationParameter;
    VibrationLoopParameter m_VibrationLoopParameter;
    VibrationWaitParameter m_VibrationWaitParameter;
};

// Every scene that creates characters carries one: `DefineTable: {}`.
class DefineTable : public Singleton<DefineTable> {
public:
    static void Describe(TypeInfo<DefineTable>& type);

    // Read on first use, so a character may ask before this component's own creation step.
    const GameSettingParameter& GameParame();

private:
    std::string m_GameParame = "Data/GameSettingParameter";
    std::optional<GameSettingParameter> mSettings;
};

}  // namespace tide
