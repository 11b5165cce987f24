/*
 * Sets up a small physical course with one playable character and gives tests short ways to steer
 * and measure it. Build loads the scene, Enter brings in character 0, and Start does both; a test
 * that needs special game state sets it between the two. Afterwards a test sets the pad on
 * PlainHud, which hands it to the character in each frame, and steps the world.
 */
#pragma once

#include <fmt/format.h>

#include "core/game/game.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "player/character_model_manager.h"
#include "player/player_hud.h"
#include "support/world_test.h"

namespace tide {

// A HUD whose pad goes straight to the character.
class PlainHud : public Component, public PlayerHud {
public:
    bool IsUsable() const override { return usable; }
    float AccelePercentag() const override { return pad; }
    void SetMainGUISpriteActive(std::string_view, bool) override {}
    void OnFrame() override {
        // Between Build and Enter there is no character yet, hence the null check.
        if (Player2* player = CharacterModelManager::Need().FindChara(0)) player->Accele(pad);
    }

    bool usable = true;
    float pad = 0;
};

// The real character on real colliders, built from the prefabs in tests/assets/Prefabs/Course.
class CharacterCourse : public WorldTest, public PlayerStates {
protected:
    // Just short of 1, because a full 1 makes the run speed creep up from near zero instead.
    static constexpr float kRun = 0.99f;
    static inline const std::string kFloor = "- prefab: Course/Slab\n";

    // The scene, as yet with no character.
    void Build(const std::string& objects, int stage = 1) {
        LoadObjects(
            "- prefab: Managers\n- {name: Sun, rotation: [50, 30, 0]}\n"
            "- {name: Registry, CharacterModelManager: {lightObj: /Sun}, DefineTable: {}}\n" +
            objects);
        GetWorld().CreateObject("Hud").Add<PlainHud>();
        GetGame().IsGame = true;
        GetGame().StageNo = stage;
        // Clears the items, so a test has to set its own after Build.
        GetGame().ItemAllReset();
    }
    void Enter(Vec3 feet = {}, float yaw = 0) {
        Registry().GameCamera = true;
        Registry().GetCharaModel(0, feet.x, feet.y, feet.z, yaw);
        Registry().ChangeState(0, PlayerState::Dush);
    }
    void Start(const std::string& objects, Vec3 feet = {}, float yaw = 0) {
        Build(objects);
        Enter(feet, yaw);
    }
    // Waits until the action button works.
    void Ready() { StepSeconds(2.1f); }

    Game& GetGame() { return Game::Need(); }
    CharacterModelManager& Registry() { return CharacterModelManager::Need(); }
    PlainHud& Hud() { return At("Hud").Need<PlainHud>(); }
    Player2& Player() { return Registry().GetCharaData(0); }
    Vec3 Feet() { return Player().Owner().Position(); }
    std::string_view Motion() { return Player().At("pc01").Need<Animator>().CurrentState(); }

    void Drive(float pad, float seconds) {
        Hud().pad = pad;
        StepSeconds(seconds);
    }
    // Along z, over the next half second.
    float Speed() {
        const float from = Feet().z;
        StepSeconds(0.5f);
        return (Feet().z - from) * 2;
    }
    void Put(Vec3 feet, float yaw = 0) {
        Player().Owner().SetPosition(feet);
        Player().SetAngle(yaw);
        // Lets the probe and the states catch up with the new place.
        Step(3);
    }
};

}  // namespace tide
