#pragma once

#include <vector>

#include "core/data/character_types.h"
#include "core/data/mission.h"

namespace tide {

// The selections and the roster that the menus hand to a stage, and the race layer's counters. Game is one.
struct RaceState {
    static constexpr int MissionStandardNum = 16;
    static constexpr int MissionFlagHuntNum = 8;

    void SetMissionInfo(Mission::CupType cupType, int missionNum) {
        mCupType = cupType;
        mMissionNum = missionNum;
    }

    Mission::CupType SelectCupType = Mission::CupType::Standard;
    Mission::CupType OldSelectCup = Mission::CupType::Standard;
    Mission::CourseRule SelectCourseRule = Mission::CourseRule::Tournament;
    Mission::CourseLength SelectCourseLength = Mission::CourseLength::Short;
    int RuleGetPoint = 0;
    Mission::CupType mCupType = Mission::CupType::Standard;  // Of the stage page that was opened.
    int mMissionNum = 0;

    CharaType GameLoadCharaType = CharaType::Chara00;  // The character that the next scene creates.
    // The roster, one element to an entry. Entry 0 is the player.
    std::vector<CharaType> TournamentCharaType{CharaType::Chara00};
    std::vector<bool> TournamentCharaFlg{true};
    std::vector<int> TournamentCharaPoint{0};
    std::vector<int> NPCOldCondition{0};

    bool GameWinFlg = false;
    bool OpenCharaFlg = false;
    bool OpenStageFlg = false;
    int OpenStageNum = 0;
    int GameProgression = 0;
    bool StageEndFlg = false;
    bool StageDemoFlg = false;
    int GameNowStageNum = 0;  // The round, from 0.
    int FlyingNum = 0;
    bool NotGet = false;
    bool IsRewardRestart = false;
    bool IsRestartSkip = false;
    int growUpSpeed = 0, growUpAcceleration = 0, growUpReflection = 0;  // The training on offer after a clear.
};

}  // namespace tide
