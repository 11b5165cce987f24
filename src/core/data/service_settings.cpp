/*
 * Reads the accounts' identifiers and web addresses from one data asset and looks entries up by
 * name. Link and AdvertUnit both load the settings and pass a list to Named, and OpenLink builds
 * on Link. Nothing is kept here between calls.
 */
#include "core/data/service_settings.h"

#include "engine/device/device.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

constexpr std::string_view kPath = "Data/Services";

template <class T>
T Named(const std::vector<std::pair<std::string, T>>& entries, std::string_view name) {
    // A plain search in the order of the file, so the first of two equal names wins.
    for (const auto& [key, value] : entries) {
        if (key == name) return value;
    }
    Log::ErrorOnce("{} has no entry \"{}\"", kPath, name);
    return {};
}

}  // namespace

void URLNameLocalize::Describe(TypeInfo<URLNameLocalize>& type) {
    type.Field("Url_jp", &URLNameLocalize::Url_jp).Field("Url_en", &URLNameLocalize::Url_en);
}

const std::string& URLNameLocalize::Localized() const {
    return World::Current().GetSystem<Device>().IsJapanese() && !Url_jp.empty() ? Url_jp : Url_en;
}

void ServiceSettings::Leaderboard::Describe(TypeInfo<Leaderboard>& type) {
    type.Field("id", &Leaderboard::id).Field("title", &Leaderboard::title).Field("cup", &Leaderboard::cup);
}

void ServiceSettings::Achievement::Describe(TypeInfo<Achievement>& type) {
    type.Field("id", &Achievement::id)
        .Field("title", &Achievement::title)
        .Field("cup", &Achievement::cup)
        .Field("stage", &Achievement::stage);
}

void ServiceSettings::Describe(TypeInfo<ServiceSettings>& type) {
    type.Field("leaderboards", &ServiceSettings::leaderboards)
        .Field("achievements", &ServiceSettings::achievements)
        .Field("advertUnits", &ServiceSettings::advertUnits)
        .Field("links", &ServiceSettings::links);
}

ServiceSettings ServiceSettings::Load() { return ReadAs<ServiceSettings>(World::Current().GetAssets().Load(kPath)); }

// The settings loaded here are a temporary, so the entry has to be returned as a copy. A reference
// into them would dangle.
URLNameLocalize ServiceSettings::Link(std::string_view name) { return Named(Load().links, name); }

void ServiceSettings::OpenLink(std::string_view name) {
    // Localized returns a reference into the temporary that Link gives, which lives until the end
    // of this whole statement and so through the call.
    World::Current().GetSystem<Device>().OpenUrl(Link(name).Localized());
}

std::string ServiceSettings::AdvertUnit(std::string_view name) { return Named(Load().advertUnits, name); }

}  // namespace tide
