#pragma once

#include "engine/base/math.h"

namespace tide {

// Where the race's opponents may run to. The registry finds it by type.
class RaceTargets {
public:
    virtual Vec3 GetFlagPos(int flag) const = 0;
    virtual Vec3 GetCandidatePos(int point) const = 0;

protected:
    ~RaceTargets() = default;
};

}  // namespace tide
