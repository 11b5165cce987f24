#pragma once

#include "core/data/tables.h"
#include "core/screen/scaling.h"
#include "core/singleton.h"

namespace tide {

// The screen's size against the design resolution of "Data/AppInfo".
class AppInfo : public Singleton<AppInfo> {
public:
    void OnCreate() override;

    // The screen's size in pixels.
    Vec2 NativeResolution() const { return mNativeResolution; }
    Vec2 BaseResolution() const { return mData.BaseResolution; }
    Vec2 ResolutionScale() const { return mResolutionScale; }
    float ResolutionScaleMin() const { return Scaling::Min(mResolutionScale); }
    float ResolutionScaleMax() const { return Scaling::Max(mResolutionScale); }

    void getRectangleID() const {}
    void getInterstitialID() const {}

private:
    AppExcelData mData;
    Vec2 mNativeResolution{};
    Vec2 mResolutionScale{1};
};

}  // namespace tide
