#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/device/device.h"

namespace tide {

// What the banner, interstitial and rectangle managers have in common.
template <class T>
class AdvertManager : public Persistent<T> {
public:
    bool IsReachableNetwork() const { return this->template GetSystem<Device>().IsOnline(); }

protected:
    bool IsEditor() const { return this->template GetSystem<Device>().IsEditor(); }
};

// An advert's units on each kind of device, by their names in Data/Services, and the devices that get test adverts.
struct AdvertUnits {
    static void Describe(TypeInfo<AdvertUnits>& type) {
        type.Field("androidAdmobID", &AdvertUnits::androidAdmobID)
            .Field("iPhoneAdmobID", &AdvertUnits::iPhoneAdmobID)
            .Field("iPadAdmobID", &AdvertUnits::iPadAdmobID)
            .Field("iosTestDeviceIDs", &AdvertUnits::iosTestDeviceIDs)
            .Field("androidTestDeviceIDs", &AdvertUnits::androidTestDeviceIDs);
    }

    std::string androidAdmobID, iPhoneAdmobID, iPadAdmobID;
    std::vector<std::string> iosTestDeviceIDs, androidTestDeviceIDs;
};

}  // namespace tide
