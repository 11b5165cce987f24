#pragma once

// What the core needs of the layers above it. A component there implements the interface, and the core finds it with
// World::FindByType; in a scene that holds none, the call is left out.
namespace tide {

class StageHudLink {
public:
    // Something that belongs in the stage file changed: save at the end of the frame loop.
    virtual void RaiseAutoSaveFlg() = 0;
    // The application came back from the background: show "Resume".
    virtual void ShowResume() = 0;
    // The video for a hint or a skip was closed early.
    virtual void ConfirmHintNo() = 0;

protected:
    ~StageHudLink() = default;
};

class CharacterRegistryLink {
public:
    // The FlagCatchRank of character 0.
    virtual int PlayerFlagCatchRank() const = 0;

protected:
    ~CharacterRegistryLink() = default;
};

class AdvertFacadeLink {
public:
    virtual void AdMobBannerShowNomal(bool show) = 0;
    virtual void AdmobInterstitialShow() = 0;
    virtual bool IsShowingAdmobInterstitia() const = 0;

protected:
    ~AdvertFacadeLink() = default;
};

// Every one of these is asked at each scene switch.
class AdvertLoaderLink {
public:
    virtual void RetryFailedLoad() = 0;

protected:
    ~AdvertLoaderLink() = default;
};

}  // namespace tide
