#pragma once

#include <string>
#include <string_view>

#include "engine/gui/graphic.h"
#include "engine/gui/text_style.h"

namespace tide {

// Words in English or Japanese. Given a box, it wraps them to its width and shrinks them until they fit.
class Label : public Graphic, public TextStyle {
public:
    static void Describe(TypeInfo<Label>& type);

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    // The factor by which the letters had to shrink; 1 if they fit.
    float Shrinkage() const;

    // Of the words themselves.
    Rect Bounds() const override;

protected:
    virtual Vec2 Box() const { return box; }

private:
    const TextLayout& Layout() const;
    Picture MakePicture(Vec2 pixels) override;

    std::string text;
    Vec2 box{};  // A side of 0 sets no limit. The anchor also sets the words high or low in the box.
    mutable std::optional<TextLayout> mLayout;
    mutable Vec2 mLaidOutBox{};
};

}  // namespace tide
