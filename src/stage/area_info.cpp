#include "stage/area_info.h"

#include <iterator>

namespace tide {
namespace {

constexpr AreaInfo kNoArea;

// By stage number.
constexpr AreaInfo kAreas[] = {
    {"Standard00", "Standard13"},
    {"Standard01", "Standard14", true},
    {"Standard02", "Standard15"},
    {"Standard03", "", true},
    kNoArea,
    {"Standard05", "Standard13"},
    {"Standard06", "Standard14", true},
    {"Standard07", "Standard15"},
    {"Standard08", "Standard17", true},
    {"Standard09", "Standard16"},  // A dive in the harbour leads elsewhere: see ToDiveMode.
};

}  // namespace

const AreaInfo& AreaOf(int stage) { return stage >= 0 && stage < std::ssize(kAreas) ? kAreas[stage] : kNoArea; }

}  // namespace tide
