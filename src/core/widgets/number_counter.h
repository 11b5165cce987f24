#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tide {

class Sprite;

// Shows a number with one sprite to a digit: BaseSpriteName + "0" to "9", and + "mugen" for infinity.
class NumberCounter : public Component {
public:
    // Only ZeroAligned shows the leading zeros.
    enum class Type { RightAligned, LeftAligned, ZeroAligned, Num };

    static void Describe(TypeInfo<NumberCounter>& type);
    void OnCreate() override { CalcDivision(); }

    void SetNum(int num);
    void SetInfinity();
    void SetActive(bool active);
    void CalcDivision();

    std::string BaseSpriteName;

private:
    bool IsLeadingZero(int placeValue) const { return placeValue > 9 && mDispNum < placeValue; }

    std::vector<Handle<Sprite>> numbers;  // The most significant place first.
    Type align = Type::RightAligned;

    int mDivisionBase = 0;
    int mDispNum = 0;
};

}  // namespace tide
