/*
 * Trades a rewarded advert for random growth of the chosen character's stats. DecideReward marks
 * the advert as one for training and shows it; UpdateTraining finds the success mark in Game,
 * clears it and has OpenGrowUpWindow draw, store and save the growth. Both windows hide
 * charManager while they are open, and their closing methods bring it back.
 */
#include "core/game/game.h"
#include "core/screen/auto_text_setter.h"
#include "core/screen/sprite_localization.h"
#include "frontend/menu/beach_menu_manager.h"
#include "frontend/menu/menu_character.h"
#include "frontend/sprites.h"
#include "services/adverts/admob_reward_manager.h"

namespace tide {
namespace {

using MenuCharacter::kStatMax;

constexpr int kLeastGrowth = 5, kMostGrowth = 7;
// In the order of the rows from ReadStats, since OpenGrowUpWindow uses one row number for both.
constexpr int RaceState::*kGrowths[] = {&Game::growUpSpeed, &Game::growUpAcceleration, &Game::growUpReflection};

}  // namespace

void BeachMenuManager::PlayerStatusGage() {
    const SceneObject& window = At(kCharaWindow);
    MenuCharacter::DrawGauges(window, window.At("Chara/Canvas"));
}

void BeachMenuManager::ReadCharaData() {
    PlayerStatusGage();
    MenuCharacter::DrawName(At(kCharaWindow));
    canvasObject->At("Chara_Text").Need<AutoTextSetter>().LoadText(Game::Need().IsUseCharaType());
}

void BeachMenuManager::UpdateTraining() {
    const auto stats = MenuCharacter::ReadStats();
    // Without a figure the success mark stays in Game, so the reward waits until there is one.
    if (!stats) return;
    const bool canGrow = std::ranges::any_of(*stats, [](const auto& stat) { return stat.Total() < kStatMax; });
    At("MainMenu/mainUI/Training").SetActive(canGrow && AdmobRewardManager::Need().IsLode());

    Game& game = Game::Need();
    if (game.RewardSuccessID != Game::rewardShowID::Training) return;
    // Cleared before the window opens, so that the next call does not grant the same reward again.
    game.RewardSuccessID = Game::rewardShowID::No;
    OpenGrowUpWindow();
}

void BeachMenuManager::OpenReward() {
    rewardWindow->Show();
    charManager->Hide();
}

void BeachMenuManager::DecideReward() {
    CloseRewardWindow();
    Game::Need().RewardShowID = Game::rewardShowID::Training;
    AdmobRewardManager::Need().Show();
}

void BeachMenuManager::CloseRewardWindow() {
    rewardWindow->Hide();
    charManager->Show();
}

void BeachMenuManager::OpenGrowUpWindow() {
    const auto stats = MenuCharacter::ReadStats();
    if (!stats) return;
    charManager->Hide();
    At("GrowUp").Show();

    Game& game = Game::Need();
    const SceneObject& window = At("GrowUp/CharaWindow");
    for (std::size_t row = 0; row < stats->size(); ++row) {
        const MenuCharacter::Stat& stat = (*stats)[row];
        const int drawn = GetWorld().GetRandom().Int(kLeastGrowth, kMostGrowth + 1);
        // The room left caps the draw: a total of 97 with a draw of 6 grows by 3, and a full stat
        // by 0, which is shown as num_e_0.
        const int growth = std::clamp(kStatMax - stat.Total(), 0, drawn);
        // This field holds the latest growth alone; the lasting sum is the bonus below, kept by
        // stat and character.
        game.*kGrowths[row] = growth;
        game.IsPowerUpCharacter()[row][game.IsUseCharaType()] += growth;
        SetSprite(window.At(stat.name).At("UpNum_00"), fmt::format("num_e_{}", growth));
    }
    SetSprite(window.At("Charactor_00"), fmt::format("getnew_{:02}", game.IsUseCharaType()));
    SetSprite(At("GrowUp/Title"), SpriteLocalization::WithSuffix("window_title_growup"));
    MenuCharacter::DrawStatTitles(window);
    game.Save();
}

void BeachMenuManager::CloseGrowUpWindow() {
    At("GrowUp").Hide();
    charManager->Show();
}

}  // namespace tide
