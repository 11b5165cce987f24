#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/mission.h"

namespace tide {

struct URLNameLocalize {
    static void Describe(TypeInfo<URLNameLocalize>& type);
    // The one for the system language. The English one also stands in for a missing Japanese one.
    const std::string& Localized() const;

    std::string Url_jp, Url_en;
};

// The accounts' identifiers and the web addresses: "Data/Services".
struct ServiceSettings {
    struct Leaderboard {
        static void Describe(TypeInfo<Leaderboard>& type);
        std::string id;
        std::string title;  // The name of a text.
        Mission::CupType cup = Mission::CupType::Standard;
    };
    // Earned by clearing that stage of that cup.
    struct Achievement {
        static void Describe(TypeInfo<Achievement>& type);
        std::string id;
        std::string title;
        Mission::CupType cup = Mission::CupType::Standard;
        int stage = 0;
    };

    static void Describe(TypeInfo<ServiceSettings>& type);
    static ServiceSettings Load();

    // The entry of `links`. An unknown name is logged and gives empty addresses.
    static URLNameLocalize Link(std::string_view name);
    // Opens it, in the system language, in the system browser.
    static void OpenLink(std::string_view name);
    // The entry of `advertUnits`, likewise.
    static std::string AdvertUnit(std::string_view name);

    std::vector<Leaderboard> leaderboards;
    std::vector<Achievement> achievements;
    std::vector<std::pair<std::string, std::string>> advertUnits;
    std::vector<std::pair<std::string, URLNameLocalize>> links;
};

}  // namespace tide
