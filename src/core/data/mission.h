#pragma once

#include "engine/scene/component.h"

namespace tide {

// The home of the course enumerations. As a component it does nothing.
class Mission : public Component {
public:
    enum class CupType { Standard, FlagHunt, Num };
    enum class CourseLength { Short, Middle, Long };  // 20, 35 and 50 m.
    enum class CourseObstacles { Straight, Obstacles };
    enum class CourseRule { Tournament, PointMatch, Num };
    enum class MapTypeNum { MapType00, MapType01, MapType02, MapType03, MapType04, Num };
};

}  // namespace tide
