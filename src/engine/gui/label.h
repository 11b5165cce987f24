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

    Rect Bounds() const override { return AnchoredBox(Box()); }
    void Paint(Painter& painter) override;

protected:
    virtual Vec2 Box() const { return box; }

private:
    std::shared_ptr<Texture> MakePicture(Vec2 density) override;

    std::string text;
    Vec2 box{};  // A side of 0 sets no limit. The anchor places the words within the box too.
    Rect mPictureBox;
    Vec2 mBoxOfPicture{};
};

}  // namespace tide
