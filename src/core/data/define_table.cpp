/*
 * Ties the settings structs to the field names in their data, and reads the game's settings table
 * when it is first wanted. The structs nest as the table does, with each vibration group a field
 * of GameSettingParameter.
 */
#include "core/data/define_table.h"

namespace tide {

void GamesVibrationParameter::Describe(TypeInfo<GamesVibrationParameter>& type) {
    type.Field("m_Run", &GamesVibrationParameter::m_Run).Field("m_Sliding", &GamesVibrationParameter::m_Sliding);
}

void VibrationLoopParameter::Describe(TypeInfo<VibrationLoopParameter>& type) {
    type.Field("m_MoveStart", &VibrationLoopParameter::m_MoveStart)
        .Field("m_MoveMax", &VibrationLoopParameter::m_MoveMax);
}

void VibrationWaitParameter::Describe(TypeInfo<VibrationWaitParameter>& type) {
    type.Field("m_SlidingWaitTime", &VibrationWaitParameter::m_SlidingWaitTime);
}

void GameSettingParameter::Describe(TypeInfo<GameSettingParameter>& type) {
    type.Field("m_GamesVibrationParameter", &GameSettingParameter::m_GamesVibrationParameter)
        .Field("m_VibrationLoopParameter", &GameSettingParameter::m_VibrationLoopParameter)
        .Field("m_VibrationWaitParameter", &GameSettingParameter::m_VibrationWaitParameter);
}

// The field holds the path of the table, so an empty entry in a scene leaves the default path in
// force.
void DefineTable::Describe(TypeInfo<DefineTable>& type) { type.Field("m_GameParame", &DefineTable::m_GameParame); }

const GameSettingParameter& DefineTable::GameParame() {
    // Later calls return the kept copy, so the reference stays good as long as this component
    // lives.
    if (!mSettings) mSettings = ReadAs<GameSettingParameter>(GetWorld().GetAssets().Load(m_GameParame));
    return *mSettings;
}

}  // namespace tide
