/*
 * Lets the player choose a character from pages of buttons. Every choice, by button, by page tab
 * or on opening, goes through CharSet, which stores and saves it, resets the figure's data and
 * marks a rebuild as due. RebuildFigureIfDue does that rebuild later, once the old figure is gone,
 * and redraws the name, titles and gauges with it. Character numbers run on across the pages from
 * zero, while buttons and tabs count from one.
 */
#include "frontend/menu/chara_select.h"

#include "core/game/game.h"
#include "core/screen/auto_text_setter.h"
#include "core/screen/sprite_localization.h"
#include "engine/device/device.h"
#include "frontend/menu/menu_character.h"
#include "frontend/paging.h"
#include "frontend/sprites.h"
#include "player/character_model_manager.h"
#include "services/adverts/admob_all_manager.h"

namespace tide {
namespace {

constexpr int kFirstCharacterInJapanese = 0, kFirstCharacterOtherwise = 2;

}  // namespace

void CharaSelect::Describe(TypeInfo<CharaSelect>& type) {
    type.Field("AutoTextCharaDec", &CharaSelect::AutoTextCharaDec);
    type.Method("CloseTutorialWindow", &CharaSelect::CloseTutorialWindow);
    for (int button = 1; button <= kPageSize; ++button) {
        // The number is captured by value, because the bound function is called long after the
        // loop variable has gone.
        type.Method(fmt::format("ButtonCharSelect_{}", button),
                    [button](CharaSelect& self) { self.ButtonCharSelect(button); });
    }
    for (int tab = 1; tab <= kPageCount; ++tab) {
        type.Method(fmt::format("ButtonPageSelect_{}", tab), [tab](CharaSelect& self) { self.ButtonPageSelect(tab); });
    }
}

void CharaSelect::OnCreate() {
    mSelectCharaNum = Game::Need().IsUseCharaType();
    // Opens the page that holds the current character: number 8 gives 8 / 6 + 1, tab 2. The number
    // is set first because ButtonPageSelect passes it to CharSet.
    ButtonPageSelect(mSelectCharaNum / kPageSize + 1);
}

void CharaSelect::OnEnable() { AdmobAllManager::Need().AdMobBannerShow(false); }

void CharaSelect::OnDisable() {
    // When the program ends, the adverts may have gone first.
    if (auto* adverts = GetWorld().FindByType<AdmobAllManager>()) adverts->AdMobBannerShow(false);
}

void CharaSelect::OnFrame() {
    RebuildFigureIfDue();
    SelectCursolSet();
}

void CharaSelect::OpenCharaSelect() {
    CharSet(Game::Need().IsUseCharaType());
    if (Game::Need().IsTutorialPlayed()) return;
    At("Tutorial").Show();
    At("BackButton").Hide();
    // On a first run this replaces the choice made above with a starting character that depends on
    // the language, and it is saved like any other.
    CharSet(GetSystem<Device>().IsJapanese() ? kFirstCharacterInJapanese : kFirstCharacterOtherwise);
}

void CharaSelect::ButtonCharSelect(int button) {
    // On the second page, mSelectPage is 1, so button 3 gives 6 + 3 - 1, character 8.
    CharSet(kPageSize * mSelectPage + button - 1);
    SelectCursolSet();
}

void CharaSelect::ButtonPageSelect(int tab) {
    mSelectPage = tab - 1;
    // Turning a page keeps the chosen character, but it still saves and makes a rebuild due, as
    // any call of CharSet does.
    CharSet(mSelectCharaNum);
    for (int page = 1; page <= kPageCount; ++page) {
        At(fmt::format("CharaList/Page{:02}", page)).SetActive(page == tab);
        SetSprite(At(fmt::format("Page{:02}Button", page)),
                  fmt::format("button_page_{:02}_{}", page, page == tab ? "on" : "off"));
    }
    SelectCursolSet();
}

void CharaSelect::CloseTutorialWindow() {
    At("Tutorial").Hide();
    At("TutorialNext").Show();
}

void CharaSelect::CharSet(int number) {
    mSelectCharaNum = WrapPage(number, kCharaCount);
    Log::Info("CharaSelect AddPage mSelectCharaNum {}", mSelectCharaNum);
    AutoTextCharaDec->LoadText(mSelectCharaNum);
    Game::Need().SetIsUseCharaType(mSelectCharaNum);
    // From here the figure is out of date, so the flag below must be set along with this; without
    // it no later frame would build a new one.
    CharacterModelManager::Need().ResetData();
    mCharaReCreate = true;
    Game::Need().Save();
}

void CharaSelect::SelectCursolSet() {
    const int page = mSelectCharaNum / kPageSize;
    SceneObject& cursor = At("CharaList/SelectCursol00");
    // The cursor is hidden while another page than the chosen character's is open.
    cursor.SetActive(page == mSelectPage);
    // Buttons are named by character number, not by place on the page: character 8 is
    // Page02/Button08.
    cursor.SetPosition(At(fmt::format("CharaList/Page{:02}/Button{:02}", page + 1, mSelectCharaNum)).Position());
}

void CharaSelect::PlayerStatusGage() { MenuCharacter::DrawGauges(At("CharaWindow00"), At("Canvas")); }

void CharaSelect::RebuildFigureIfDue() {
    // While the manager still counts a character, the flag stays set and the next frame tries
    // again, so two figures are not built over each other.
    if (!mCharaReCreate || CharacterModelManager::Need().CharaNowNum() > 0) return;
    MenuCharacter::CreateFigure();
    mCharaReCreate = false;
    MenuCharacter::DrawName(At("CharaWindow00"));
    MenuCharacter::DrawStatTitles(At("CharaWindow00"));
    SetSprite(At("Title"), SpriteLocalization::WithSuffix("menu_titile_changecharacter"));
    PlayerStatusGage();
}

}  // namespace tide
