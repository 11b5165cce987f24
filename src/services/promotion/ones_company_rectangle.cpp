/*
 * Shows a full-screen promotion and holds the game still until it is closed. OnKept picks the
 * links and the display order once, Display steps to the next picture and stops time, and
 * OnCloseButton undoes what Display and OnFrame did to the banner, volume and time. The current
 * place in the order is shared by the picture and the button, so both refer to the same promotion.
 */
#include "services/promotion/ones_company_rectangle.h"

#include "core/data/service_settings.h"
#include "engine/audio/audio_system.h"
#include "engine/gui/canvas.h"
#include "services/adverts/admob_all_manager.h"
#include "services/adverts/admob_manager.h"

namespace tide {

void OnesCompanyRectangle::Describe(TypeInfo<OnesCompanyRectangle>& type) {
    using T = OnesCompanyRectangle;
    type.Field("m_DisplayObject", &T::m_DisplayObject)
        .Field("m_AdOnesCompanyImage", &T::m_AdOnesCompanyImage)
        .Field("m_AdOnesCompanySprite", &T::m_AdOnesCompanySprite)
        .Field("m_SpriteName", &T::m_SpriteName)
        .Field("m_AdUrl_Android", &T::m_AdUrl_Android)
        .Field("m_AdUrl_Android_jp", &T::m_AdUrl_Android_jp)
        .Field("m_AdUrl_Amazon", &T::m_AdUrl_Amazon)
        .Field("m_AdUrl_Amazon_jp", &T::m_AdUrl_Amazon_jp)
        .Field("m_AdDisplay_Android", &T::m_AdDisplay_Android)
        .Field("m_AdDisplay_Amazon", &T::m_AdDisplay_Amazon)
        .Field("isAmazon", &T::isAmazon)
        .Field("OnesCompanyAdTurn", &T::OnesCompanyAdTurn);
    type.Method("Display", &T::Display)
        .Method("AddAdNum", &T::AddAdNum)
        .Method("OnPushButton", &T::OnPushButton)
        .Method("OnCloseButton", &T::OnCloseButton);
}

// The choice is made once, so changing isAmazon or the language later has no effect on the lists
// in use.
void OnesCompanyRectangle::OnKept() {
    if (GetSystem<Device>().IsJapanese()) {
        mAdUrl = isAmazon ? m_AdUrl_Amazon_jp : m_AdUrl_Android_jp;
    } else {
        mAdUrl = isAmazon ? m_AdUrl_Amazon : m_AdUrl_Android;
    }
    mAdDisplay = isAmazon ? m_AdDisplay_Amazon : m_AdDisplay_Android;
}

void OnesCompanyRectangle::OnFrame() {
    // Repeated on every frame while the panel is up, because other code can turn the sound back on
    // meanwhile, as AdmobRewardManager::OnAdClosed does.
    if (m_DisplayObject->IsActiveSelf()) {
        AdMobManager::Need().hide();
        GetSystem<AudioSystem>().SetListenerVolume(0);
    }
    mPushTime = std::min(mPushTime + kFixedStep, PushOkTime);  // Game time stands still meanwhile.
}

void OnesCompanyRectangle::Display() {
    // Leaves before anything is changed, so time is not stopped without a picture to close.
    if (mAdDisplay.empty()) return Log::ErrorOnce("{}: the display order is empty", Owner().Path());
    if (AdmobAllManager::Need().IsBannerFlag) AdMobManager::Need().hide();
    mPushTime = 0;
    // The place starts at -1, so the first call shows the first entry. An order of 3, 1 gives
    // pictures 03, 01 and then 03 again.
    AddAdNum();
    const std::string picture = fmt::format("{}{:02}", m_SpriteName, PictureNumber());
    if (m_AdOnesCompanyImage) {
        m_AdOnesCompanyImage->SetPicture("Texture/Rectangle/" + picture);
    } else {
        m_AdOnesCompanySprite->SetSprite(picture);
    }
    m_DisplayObject->Show();
    GetWorld().SetTimeScale(0);
    isDisplay = true;
}

void OnesCompanyRectangle::AddAdNum() {
    if (!mAdDisplay.empty()) mNowAdNo = (mNowAdNo + 1) % int(mAdDisplay.size());
}

void OnesCompanyRectangle::OnPushButton() {
    // Before the first step PictureNumber is -1, which the cast turns into a huge value, so that
    // the size check refuses it as well as a number without a link.
    if (mPushTime >= PushOkTime && std::size_t(PictureNumber()) < mAdUrl.size()) {
        ServiceSettings::OpenLink(mAdUrl[PictureNumber()]);
    }
}

void OnesCompanyRectangle::OnCloseButton() {
    GetSystem<AudioSystem>().SetListenerVolume(1);
    m_DisplayObject->Hide();
    if (AdmobAllManager::Need().IsBannerFlag) AdMobManager::Need().show();
    GetWorld().SetTimeScale(1);
    isDisplay = false;
}

}  // namespace tide
