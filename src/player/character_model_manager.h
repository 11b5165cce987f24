#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/links.h"
#include "core/singleton.h"
#include "player/player2.h"

namespace tide {

// The scene's characters, in the order in which they were created: the player is 0. It makes them from their
// templates, passes requests on to them, and owns the angle of the scene's light.
class CharacterModelManager : public Singleton<CharacterModelManager>, public CharacterRegistryLink {
public:
    static constexpr int charaMaxNum = 16;

    static void Describe(TypeInfo<CharacterModelManager>& type);
    void OnCreate() override;

    // The new character is at CharaNowNum() - 1 when this returns. An unknown model gives model 0.
    void GetCharaModel(int modelNum, float pos_x, float pos_y, float pos_z, float angle);
    // For a character that is being created; gives its index.
    int SetCharaData(Player2& chara);
    void ResetData();
    int CharaNowNum() const { return charaNowNum; }
    // Null where there is no such character.
    Player2* FindChara(int index) const;

    // These expect a character at the index. Otherwise they log an error, and work on an inert stand-in.
    Player2& GetCharaData(int index) const;
    Vec3 GetCharaPos(int index) const;
    void SetCameraActive(int index, std::string_view child, bool active);
    void Run(int index, float speed);
    void JumpStart(int index);
    Player2::PlayerState GetNowState(int index) const;
    void SetMotion(int index, std::string_view play);
    bool NPCGetTargetMovePoint(int index) const;
    int NPCGetTargetFlag(int index) const;
    bool NPCGetCatchFlagSuccess(int index) const;
    int PlayerFlagCatchRank() const override;

    // These ignore an index with no character.
    void SetActive(int index, bool active);
    void SetAngle(int index, float angle);
    void AddAngle(int index, float angle);
    void ChangeState(int index, Player2::PlayerState state);
    void SetAnimtorSpeed(int index, float speed);
    void AddAnimtorSpeed(int index, float add);
    void NPCSetTargetFlag(int index, int flag);
    void NPCSetDushStartPos(int index);
    void NPCSetTargetPoint(int index, int point);
    void NPCSetTargetMovePoint(int index, float Target_x, float Target_y, float Target_z);

    void SetAllActive(bool active);
    void SetAllAngle(float angle);
    void AddAllAngle(float angle);
    void SetMotion(std::string_view play);

    // Measured from where the scene put the light.
    void AddLightAngle(float angleY);
    void ResetLightAngle() { AddLightAngle(0); }

    // Which of its cameras the character that is created at index 0 shows.
    bool MenuCamera = false;
    bool GameCamera = false;

private:
    using Template = std::string CharacterModelManager::*;
    static const std::array<Template, charaMaxNum> kTemplates;

    template <class Visitor>
    void ForEachChara(Visitor visit) {
        for (int index = 0; index < charaNowNum; ++index) {
            if (Player2* chara = FindChara(index)) visit(*chara);
        }
    }

    // The templates are prefabs, so that a scene builds only the character it shows. One that the scene leaves empty
    // is "Characters/pc" and its number.
    std::string charaModel00, charaModel01, charaModel02, charaModel03, charaModel04, charaModel05, charaModel06,
        charaModel07, charaModel08, charaModel09, charaModel10, charaModel11, charaModel12, charaModel13, charaModel14,
        charaModel15;
    Handle<SceneObject> lightObj;

    int charaNowNum = 0;
    std::array<Handle<Player2>, charaMaxNum> charaData;
    Vec3 lightDefAngle{};
};

}  // namespace tide
