#pragma once

#include <array>
#include <string>

#include "core/data/character_types.h"
#include "core/data/mission.h"

// The tables under assets/Data. A missing or mistaken one is logged, and its fields keep their defaults.
namespace tide {

struct BaseExcelData {
    virtual ~BaseExcelData() = default;
    virtual void Init() {}
};

// In the files, the fields of this table and the next begin with an underscore.
struct AppExcelData : BaseExcelData {
    static void Describe(TypeInfo<AppExcelData>& type);
    // "Data/AppInfo".
    static AppExcelData Load();

    Vec2 BaseResolution{960, 540};
    std::string iPhoneAdmobID, iPadAdmobID, AndroidAdmobID;
    std::string iPhoneAdmobInterstitialID, iPadAdmobInterstitialID, AndroidAdmobInterstitialID;
    std::string testiPhoneAdmobID, testiPadAdmobID, testAndroidAdmobID;
    std::string testiPhoneAdmobInterstitialID, testiPadAdmobInterstitialID, testAndroidAdmobInterstitialID;
};

struct CharaParamExcelData : BaseExcelData {
    static void Describe(TypeInfo<CharaParamExcelData>& type);
    // "Data/Chara/Chara03".
    static CharaParamExcelData Load(CharaType type);

    tide::ModelNum ModelNum = tide::ModelNum::Model00;
    tide::NPCAIType NPCAIType = tide::NPCAIType::Default;
    tide::NPCTargetAIType NPCTargetAIType = tide::NPCTargetAIType::Standard;
    float RunMAxSpeed = 0;
    float RunAccele = 0, NPCRunAccele = 0;
    float RunSpeedDown = 0, NPCRunSpeedDown = 0;
    float JumpSpeedDownRate = 0;
    float NPCStaminaRate = 0, NPCStaminaRecovery = 0;
    float StartWaitMin = 0, StartWaitMax = 0;
    int ParameterAccele = 0, ParameterSpeed = 0, ParameterReflection = 0;
    int ReleaseStatus = 0, ReleaseLv = 0;
};

struct MissionExcelData : BaseExcelData {
    static void Describe(TypeInfo<MissionExcelData>& type);
    // "Data/Mission/Standard07", whichever cup the page belongs to.
    static MissionExcelData Load(int stageNo);

    Mission::CupType courseCup = Mission::CupType::Standard;
    Mission::CourseLength courseLength = Mission::CourseLength::Short;
    Mission::CourseRule courseRule = Mission::CourseRule::Tournament;
    Mission::CourseObstacles courseObstacles = Mission::CourseObstacles::Straight;
    int pointRule = 0;
    std::array<CharaType, 4> npcType{};
    Mission::MapTypeNum mapType = Mission::MapTypeNum::MapType00;
    std::array<float, 5> NPCCondition{};
    ModelNum openChara = ModelNum::Model00;
};

}  // namespace tide
