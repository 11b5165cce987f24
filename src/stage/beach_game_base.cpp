/*
 * Sets up one round of a stage and hands it over to the opening camera. OnCreate resets the flags
 * in Game, picks the start wait and puts the characters on shuffled start slots; OnStart then
 * fades in, hides the HUD and starts the demo on the camera that has registered itself. The round
 * number, read from Game in OnCreate, picks the entry of mStagePosData. The opponents' forms are
 * kept in Game, so that the next set-up can avoid them.
 */
#include "stage/beach_game_base.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/data/tables.h"
#include "core/game/fade.h"
#include "core/game/game.h"
#include "core/sound/sound_manager.h"
#include "engine/device/device.h"
#include "engine/scene/type_info.h"
#include "player/character_model_manager.h"
#include "stage/beach_game_gui_manager.h"
#include "stage/game_demo_camera.h"

namespace tide {
namespace {

// Each entry is equally likely, so the repeats act as weights: 1 second has 2 chances in 10, 2
// seconds has 6, and 3 seconds has 2.
constexpr std::array<float, 10> kStartWaits = {3, 3, 1, 1, 2, 2, 2, 2, 2, 2};
constexpr int kNoCondition = -1;

// Fills the places from the back, each from those still open. Int leaves out its upper bound, so
// with left at 3 it picks index 0, 1 or 2. Lists of fewer than two slots stay as they are.
void Shuffle(std::vector<BeachGameBase::StartData>& slots, Random random) {
    for (int left = int(slots.size()); left >= 2; --left) std::swap(slots[random.Int(0, left)], slots[left - 1]);
}

// An opponent's form of the day differs from its last, and from that of the opponents before it.
int DrawCondition(Random& random, int last, std::span<const int> taken) {
    // Ends only if some form is free. For entry 3, two opponents' forms and its own last one can
    // be barred, so ConditionNum must be at least 4.
    while (true) {
        const int condition = random.Int(0, int(Player2::ConditionType::ConditionNum));
        if (condition != last && std::ranges::find(taken, condition) == taken.end()) return condition;
    }
}

}  // namespace

void BeachGameBase::StartData::Describe(TypeInfo<StartData>& type) {
    type.Field("mStartPosData", &StartData::mStartPosData).Field("angle", &StartData::angle);
}

void BeachGameBase::StagePosData::Describe(TypeInfo<StagePosData>& type) {
    type.Field("mStartData", &StagePosData::mStartData).Field("mFlagPosData", &StagePosData::mFlagPosData);
}

// OnStart passes "CompleteFadeIn" as text, so that method has to stay listed although its body is
// empty.
void BeachGameBase::Describe(TypeInfo<BeachGameBase>& type) {
    type.Field("mStagePosData", &BeachGameBase::mStagePosData)
        .Method("CompleteFadeIn", &BeachGameBase::CompleteFadeIn)
        .Method("SetResult", &BeachGameBase::SetResult)
        .Method("ResultWait", &BeachGameBase::ResultWait)
        .Method("PointAdd", &BeachGameBase::PointAdd)
        .Method("StartResultFailedWait", &BeachGameBase::StartResultFailedWait)
        .Method("ResultCompleteFadeOut", &BeachGameBase::ResultCompleteFadeOut);
}

void BeachGameBase::OnCreate() {
    Game& game = Game::Need();
    game.IsGame = game.IsGameRetun = true;
    game.NextSceneName = GetWorld().SceneName();
    game.NotGet = game.StageEndFlg = false;
    game.GameProgression = 0;
    mNowStage = game.GameNowStageNum;
    if (mNowStage == 0) game.ReSetStarStandard();

    CharacterModelManager& characters = CharacterModelManager::Need();
    characters.ResetData();
    characters.MenuCamera = false;
    characters.GameCamera = true;

    mGameStartWait = kStartWaits[GetWorld().GetRandom().Int(0, int(kStartWaits.size()))];
    mNowGameState = GameState::Standby;
    BeachGameGUIManager::Need().SetResultGUIActive(false);
    SoundManager::Need().PlayBGM("BGM_Main", SoundManager::BGMType::Primary);

    // Without a start slot no character is created, but the flags, wait and state set above
    // remain.
    if (mNowStage >= StageNum() || mStagePosData[mNowStage].mStartData.empty()) {
        Log::Error("{}: mStagePosData has no start slot for round {}", Owner().Path(), mNowStage);
        return;
    }
    CreateCharacters(mStagePosData[mNowStage].mStartData);
}

// The player is entry 0 of the roster, and so becomes character 0.
void BeachGameBase::CreateCharacters(std::vector<StartData> slots) {
    Game& game = Game::Need();
    Shuffle(slots, Random(GetSystem<Device>().MillisecondOfDay()));
    // Keeps the index inside both lists and the conditions array: with 6 types and 5 flags, 4
    // entries are looked at.
    const std::size_t entries =
        std::min({game.TournamentCharaType.size(), game.TournamentCharaFlg.size(), std::size_t(kRosterSize)});
    if (game.NPCOldCondition.size() < entries) game.NPCOldCondition.resize(entries, kNoCondition);

    std::array<int, kRosterSize> conditions{kNoCondition};
    auto slot = slots.begin();
    // Only an entry whose flag is set uses up a slot: flags true, false, true take the first two
    // shuffled slots. A single slot ends the loop after one character.
    for (std::size_t entry = 0; entry < entries && slot != slots.end(); ++entry) {
        if (!game.TournamentCharaFlg[entry]) continue;
        game.GameLoadCharaType = entry == 0 ? CharaType(game.IsUseCharaType()) : game.TournamentCharaType[entry];
        const int model = int(CharaParamExcelData::Load(game.GameLoadCharaType).ModelNum);
        const auto& [position, angle] = *slot++;
        CharacterModelManager::Need().GetCharaModel(model, position.x, position.y, position.z, angle);

        if (entry > 0) {
            // Entry 0 keeps kNoCondition, which no draw can give, so the player bars no form to
            // the opponents.
            const std::span<const int> taken(conditions.data(), entry);
            conditions[entry] = DrawCondition(GetWorld().GetRandom(), game.NPCOldCondition[entry], taken);
        }
        game.NPCOldCondition[entry] = conditions[entry];
    }
}

void BeachGameBase::OnStart() {
    Fade& fade = Fade::Need();
    fade.FadeIn(fade.DefaultFadeTime(), Owner(), "CompleteFadeIn");
    BeachGameGUIManager::Need().SetMainGUIActive(false);
    mGameDemoCamera->CameraDemoStart(GameDemoCamera::DemoType::GameStart);
}

void BeachGameBase::RegisterGameDemoCamera(GameDemoCamera& gameDemoCamera) {
    mGameDemoCamera = gameDemoCamera;
    gameDemoCamera.SetActive(false);
}

// Rounds count from 0, so of 3 rounds number 2 is the last.
bool BeachGameBase::IsLastRound() const { return Game::Need().GameNowStageNum >= StageNum() - 1; }

}  // namespace tide
