/*
 * Declares the help window, whose two page buttons both go through HelpAddPage.
 */
#pragma once

#include "engine/scene/component.h"

namespace tide {

class AutoTextSetter;
class Sprite;

// The main menu's help: pages that wrap around.
class HelpMenu : public Component {
public:
    static constexpr int PageMax = 20;

    static void Describe(TypeInfo<HelpMenu>& type);

    // To be called at each opening; otherwise the help would reopen on the page last read.
    void OpenHelpMenu();
    void HelpNextPage() { HelpAddPage(1); }
    void HelpBeforPage() { HelpAddPage(-1); }
    void HelpAddPage(int add);

private:
    Handle<AutoTextSetter> AutoTextHelpTitle, AutoTextHelpMenu;
    Handle<Sprite> nowPageNum;

    int mNowPage = 0;
};

}  // namespace tide
