/*
 * Shows one help page at a time: a page change wraps the number, then loads the title, the text
 * and the page number's sprite to match.
 */
#include "frontend/menu/help_menu.h"

#include "core/screen/auto_text_setter.h"
#include "engine/gui/sprite.h"
#include "engine/scene/world.h"
#include "frontend/paging.h"

namespace tide {

void HelpMenu::Describe(TypeInfo<HelpMenu>& type) {
    using T = HelpMenu;
    type.Field("AutoTextHelpTitle", &T::AutoTextHelpTitle).Field("AutoTextHelpMenu", &T::AutoTextHelpMenu);
    type.Field("nowPageNum", &T::nowPageNum);
    type.Method("HelpNextPage", &T::HelpNextPage).Method("HelpBeforPage", &T::HelpBeforPage);
}

void HelpMenu::OpenHelpMenu() {
    mNowPage = 0;
    HelpAddPage(0);
}

void HelpMenu::HelpAddPage(int add) {
    // Of 20 pages, one step back from page 0 leads to 19, whose sprite is help_page_20, as sprites
    // count from one.
    mNowPage = WrapPage(mNowPage + add, PageMax);
    AutoTextHelpTitle->LoadText(mNowPage);
    AutoTextHelpMenu->LoadText(mNowPage);
    nowPageNum->SetSprite(fmt::format("help_page_{}", mNowPage + 1));
}

}  // namespace tide
