#include "core/screen/app_info.h"

#include "engine/device/device.h"

namespace tide {

void AppInfo::OnCreate() {
    if (!KeepFirstInstance()) return;
    mData = AppExcelData::Load();
    mNativeResolution = GetSystem<Device>().ScreenSize();  // What every GUI camera takes as its target.
    mResolutionScale = mNativeResolution / mData.BaseResolution;
}

}  // namespace tide
