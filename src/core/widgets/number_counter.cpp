/*
 * Splits a number into decimal digits, front sprite first, and picks each sprite by name.
 * mDivisionBase holds the place value of the front sprite, and mDispNum lets SetActive work out
 * the leading zeros again later.
 */
#include "core/widgets/number_counter.h"

#include "engine/gui/sprite.h"
#include "engine/scene/type_info.h"

namespace tide {

void NumberCounter::Describe(TypeInfo<NumberCounter>& type) {
    type.Field("baseSpriteName", &NumberCounter::BaseSpriteName)
        .Field("numbers", &NumberCounter::numbers)
        .Field("align", &NumberCounter::align);
}

void NumberCounter::CalcDivision() {
    mDivisionBase = 1;
    for (std::size_t place = 1; place < numbers.size(); ++place) mDivisionBase *= 10;
}

void NumberCounter::SetNum(int num) {
    // 0 means not yet computed, so SetNum also works before OnCreate. Three sprites give 100.
    if (mDivisionBase == 0) CalcDivision();
    mDispNum = num;
    int placeValue = mDivisionBase;
    for (const Handle<Sprite>& place : numbers) {
        // With three sprites, 47 gives 0, 4 and 7 as place values fall from 100 to 1, and the
        // front 0 is hidden unless zero-aligned. The units place always counts as a digit, so 0
        // still shows one.
        place->SetSprite(BaseSpriteName + std::to_string(num / placeValue));
        if (align != Type::ZeroAligned) place->Owner().SetActive(!IsLeadingZero(placeValue));
        num %= placeValue;
        placeValue /= 10;
    }
}

void NumberCounter::SetInfinity() {
    if (numbers.empty()) return;
    for (const Handle<Sprite>& place : numbers) place->Owner().Hide();
    numbers.front()->Owner().Show();
    numbers.front()->SetSprite(BaseSpriteName + "mugen");
}

void NumberCounter::SetActive(bool active) {
    int placeValue = mDivisionBase;
    for (const Handle<Sprite>& place : numbers) {
        place->Owner().SetActive(active && (align == Type::ZeroAligned || !IsLeadingZero(placeValue)));
        placeValue /= 10;
    }
}

}  // namespace tide
