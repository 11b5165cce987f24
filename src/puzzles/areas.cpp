/*
 * Gathers the areas into four groups, finds an area by its scene, and gives the order in which
 * stages follow each other.
 */
#include "puzzles/areas.h"

#include <algorithm>
#include <array>

#include "puzzles/group0/group0.h"
#include "puzzles/group1/group1.h"
#include "puzzles/group2/group2.h"
#include "puzzles/group3/group3.h"

namespace tide::puzzles {
namespace {

constexpr std::array kPlayingOrder = {0, 5, 1, 6, 2, 7, 3, 8, 9};

MapGroup GroupOf(std::vector<Area> areas) {
    MapGroup group{.areas = std::move(areas)};
    // Reads group.areas, because the parameter has been moved from.
    for (const Area& area : group.areas) group.puzzles.Add(area.puzzles);
    return group;
}

}  // namespace

std::span<const MapGroup, kMapGroupCount> MapGroups() {
    // Being static, the groups outlive the call, so the pointers that FindArea returns stay good.
    static const std::array groups = {
        GroupOf({group0::WreckCove(), group0::SundialLagoon(), group0::Shallows()}),
        GroupOf({group1::CrumblingCauseway(), group1::TowerReef(), group1::ReefBed()}),
        GroupOf({group2::BoulderGorge(), group2::JungleTemple()}),
        GroupOf({group3::MirrorHeights(), group3::SunsetDunes(), group3::LastHarbour(), group3::OpenSeaBed(),
                 group3::HarbourBed()}),
    };
    return groups;
}

const Area* FindArea(std::string_view scene) {
    for (const MapGroup& group : MapGroups()) {
        for (const Area& area : group.areas) {
            if (area.scene == scene) return &area;
        }
    }
    return nullptr;
}

int StageAfter(int stageNo) {
    const auto last = kPlayingOrder.end() - 1;
    // The search leaves out the last stage, so both 9 and a number not in the list end at 9. From
    // 0 it leads to 5, and from 5 to 1.
    const auto current = std::find(kPlayingOrder.begin(), last, stageNo);
    return current == last ? *last : *(current + 1);
}

}  // namespace tide::puzzles
