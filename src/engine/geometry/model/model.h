#pragma once

#include "engine/geometry/model/arrangement.h"

namespace tide {

// A thing put together from parametric parts: see docs/modelling.md.
class Model : public Arrangement {
public:
    static void Describe(TypeInfo<Model>& type);

    Data parts;
    float footprint = 0;  // The radius in which it darkens the ground, raises foam and keeps scattered things away.

private:
    std::vector<Placed> Arrange() override;
};

}  // namespace tide
