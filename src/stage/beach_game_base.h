#pragma once

#include <vector>

#include "core/singleton.h"

namespace tide {

class GameDemoCamera;

// The stage controller: it sets the round up, creates the characters and starts the opening sequence.
class BeachGameBase : public Singleton<BeachGameBase> {
public:
    enum class GameState { NONE = -1, Standby, GameDemo, GameMain, Result };

    struct StartData {
        static void Describe(TypeInfo<StartData>& type);
        Vec3 mStartPosData{};
        float angle = 0;
    };
    // One round. An area has a single one, with a single start slot.
    struct StagePosData {
        static void Describe(TypeInfo<StagePosData>& type);
        std::vector<StartData> mStartData;
        std::vector<Vec3> mFlagPosData;
    };

    static constexpr int kRosterSize = 4;

    // beach_game_base.cpp
    static void Describe(TypeInfo<BeachGameBase>& type);
    void OnCreate() override;
    void OnStart() override;
    void RegisterGameDemoCamera(GameDemoCamera& gameDemoCamera);
    void CompleteFadeIn() {}

    // The number of rounds.
    int StageNum() const { return int(mStagePosData.size()); }
    bool IsLastRound() const;
    // Seconds between the last ready signal and the start.
    float GameStartWait() const { return mGameStartWait; }
    GameState NowGameState() const { return mNowGameState; }
    void SetNowGameState(GameState state) { mNowGameState = state; }

    // race/round_result.cpp
    void SetResult();
    Routine ResultWait();
    void PointAdd();
    Routine StartResultFailedWait();
    void ResultCompleteFadeOut();

private:
    void CreateCharacters(std::vector<StartData> slots);

    std::vector<StagePosData> mStagePosData;

    Handle<GameDemoCamera> mGameDemoCamera;
    float mGameStartWait = 1;
    GameState mNowGameState = GameState::NONE;
    int mNowStage = 0;  // The round.
};

}  // namespace tide
