#pragma once

namespace tide {

// The landscape on which a scene file's `onGround` objects are stood. It is asked before any OnCreate has run.
class Ground {
public:
    virtual float HeightAt(float worldX, float worldZ) = 0;

protected:
    ~Ground() = default;
};

}  // namespace tide
