/*
 * Binds the fields of the game's data tables to their names in the files, and loads each table by
 * path. The Load functions go through LoadTable, which asks the current world for its assets, so a
 * world must exist first. Each call reads its table anew into a fresh value that belongs to the
 * caller. The quoted names are the contract with the files: a member can be renamed freely, its
 * string only together with the data.
 */
#include "core/data/tables.h"

#include "engine/scene/world.h"

namespace tide {
namespace {

template <class Table>
Table LoadTable(std::string_view path) {
    return ReadAs<Table>(World::Current().GetAssets().Load(path));
}

}  // namespace

void AppExcelData::Describe(TypeInfo<AppExcelData>& type) {
    using T = AppExcelData;
    // The test identifiers are spelt in the file without the leading underscore that the other
    // fields have.
    type.Field("_BaseResolution", &T::BaseResolution)
        .Field("_iPhoneAdmobID", &T::iPhoneAdmobID)
        .Field("_iPadAdmobID", &T::iPadAdmobID)
        .Field("_AndroidAdmobID", &T::AndroidAdmobID)
        .Field("_iPhoneAdmobInterstitialID", &T::iPhoneAdmobInterstitialID)
        .Field("_iPadAdmobInterstitialID", &T::iPadAdmobInterstitialID)
        .Field("_AndroidAdmobInterstitialID", &T::AndroidAdmobInterstitialID)
        .Field("test_iPhoneAdmobID", &T::testiPhoneAdmobID)
        .Field("test_iPadAdmobID", &T::testiPadAdmobID)
        .Field("test_AndroidAdmobID", &T::testAndroidAdmobID)
        .Field("test_iPhoneAdmobInterstitialID", &T::testiPhoneAdmobInterstitialID)
        .Field("test_iPadAdmobInterstitialID", &T::testiPadAdmobInterstitialID)
        .Field("test_AndroidAdmobInterstitialID", &T::testAndroidAdmobInterstitialID);
}

AppExcelData AppExcelData::Load() { return LoadTable<AppExcelData>("Data/AppInfo"); }

void CharaParamExcelData::Describe(TypeInfo<CharaParamExcelData>& type) {
    using T = CharaParamExcelData;
    // Some members share their names with enumerations, and `&T::ModelNum` means the member. The
    // strings don't always match the members either: "_RunMaxSpeed" fills RunMAxSpeed.
    type.Field("_ModelNum", &T::ModelNum)
        .Field("_NPCAIType", &T::NPCAIType)
        .Field("_NPCTargetAIType", &T::NPCTargetAIType)
        .Field("_RunMaxSpeed", &T::RunMAxSpeed)
        .Field("_RunAccele", &T::RunAccele)
        .Field("_NPCRunAccele", &T::NPCRunAccele)
        .Field("_RunSpeedDown", &T::RunSpeedDown)
        .Field("_NPCRunSpeedDown", &T::NPCRunSpeedDown)
        .Field("_JumpSpeedDownRate", &T::JumpSpeedDownRate)
        .Field("_NPCStaminaRate", &T::NPCStaminaRate)
        .Field("_NPCStaminaRecovery", &T::NPCStaminaRecovery)
        .Field("_StartWaitMin", &T::StartWaitMin)
        .Field("_StartWaitMax", &T::StartWaitMax)
        .Field("_ParameterAccele", &T::ParameterAccele)
        .Field("_ParameterSpeed", &T::ParameterSpeed)
        .Field("_ParameterReflection", &T::ParameterReflection)
        .Field("_ReleaseStatus", &T::ReleaseStatus)
        .Field("_ReleaseLv", &T::ReleaseLv);
}

CharaParamExcelData CharaParamExcelData::Load(CharaType type) {
    // The path is built from the enumerator's own name, so renaming a CharaType value also means
    // renaming its file.
    return LoadTable<CharaParamExcelData>(fmt::format("Data/Chara/{}", EnumName(type)));
}

void MissionExcelData::Describe(TypeInfo<MissionExcelData>& type) {
    using T = MissionExcelData;
    // If "npcType" is absent, all four opponents are Chara00, because the array starts as zeros
    // and Null is -1.
    type.Field("courseCup", &T::courseCup)
        .Field("courseLength", &T::courseLength)
        .Field("courseRule", &T::courseRule)
        .Field("courseObstacles", &T::courseObstacles)
        .Field("pointRule", &T::pointRule)
        .Field("npcType", &T::npcType)
        .Field("mapType", &T::mapType)
        .Field("NPCCondition", &T::NPCCondition)
        .Field("openChara", &T::openChara);
}

MissionExcelData MissionExcelData::Load(int stageNo) {
    // Two digits are a minimum width: 7 gives "Standard07" and 12 gives "Standard12".
    return LoadTable<MissionExcelData>(fmt::format("Data/Mission/Standard{:02}", stageNo));
}

}  // namespace tide
