#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

namespace tide {

class CanvasPicture;
class Sprite;

// A full-screen picture of one of our other games, which stops and mutes this one until it is closed.
class OnesCompanyRectangle : public Persistent<OnesCompanyRectangle> {
public:
    // Seconds before the open button acts, so that a touch meant for the screen before opens nothing.
    static constexpr float PushOkTime = 0.6f;

    static void Describe(TypeInfo<OnesCompanyRectangle>& type);
    void OnFrame() override;

    // Shows the next picture of the display order.
    void Display();
    // Steps on without showing.
    void AddAdNum();
    void OnPushButton();
    void OnCloseButton();
    bool IsDisplay() const { return isDisplay; }

    int OnesCompanyAdTurn = 0;

private:
    void OnKept() override;
    int PictureNumber() const { return mNowAdNo < 0 ? -1 : mAdDisplay[mNowAdNo]; }

    Handle<SceneObject> m_DisplayObject;
    Handle<CanvasPicture> m_AdOnesCompanyImage;  // Takes the picture if it is set,
    Handle<Sprite> m_AdOnesCompanySprite;        // and otherwise this does.
    std::string m_SpriteName;
    // Names of links in Data/Services, by picture number.
    std::vector<std::string> m_AdUrl_Android, m_AdUrl_Android_jp, m_AdUrl_Amazon, m_AdUrl_Amazon_jp;
    std::vector<int> m_AdDisplay_Android, m_AdDisplay_Amazon;  // Picture numbers, in the order they are shown.
    bool isAmazon = false;

    std::vector<std::string> mAdUrl;
    std::vector<int> mAdDisplay;
    int mNowAdNo = -1;
    bool isDisplay = false;
    float mPushTime = 0;
};

}  // namespace tide
