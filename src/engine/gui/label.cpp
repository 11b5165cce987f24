/*
 * Lays the words out when something first asks for their size, and keeps that layout for measuring
 * and drawing until the text or the box changes.
 */
#include "engine/gui/label.h"

#include "engine/gui/gui.h"
#include "engine/gui/typesetter.h"
#include "engine/scene/world.h"

namespace tide {

void Label::Describe(TypeInfo<Label>& type) {
    type.Inherit<Graphic>().Inherit<TextStyle>().Field("text", &Label::text).Field("box", &Label::box);
}

void Label::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    mLayout.reset();
    ForgetPicture();
}

const TextLayout& Label::Layout() const {
    // Box() is virtual and may change without a call to this label, so it is compared each time.
    if (!mLayout || mLaidOutBox != Box()) {
        mLaidOutBox = Box();
        mLayout = GetSystem<Gui>().GetTypesetter().Lay(text, *this, mLaidOutBox);
    }
    return *mLayout;
}

float Label::Shrinkage() const { return Layout().fontSize / fontSize; }

Rect Label::Bounds() const {
    const Vec2 size = Layout().size;
    // A side of 0, or one that the words exceed, grows to their size and leaves no slack to share
    // out.
    const Rect frame = AnchoredBox(glm::max(Box(), size));
    const Vec2 slack = Vec2(frame.width, frame.height) - size;
    return {frame.x + slack.x * int(align) / 2, frame.y + slack.y * AnchorPoint(anchor).y, size.x, size.y};
}

Graphic::Picture Label::MakePicture(Vec2 pixels) {
    Image image = GetSystem<Gui>().GetTypesetter().Rasterise(Layout(), *this, pixels);
    if (image.IsEmpty()) return {};
    // The image may be larger than asked: 110 pixels for 100 give an extent of 1.1 and a corner at
    // -0.05, which keeps it centred.
    const Vec2 extent = Vec2(SizeOf(image)) / pixels;
    const Vec2 corner = (1.0f - extent) / 2.0f;
    return {Texture::FromImage(text, std::move(image), {.mipMapped = false}), {corner.x, corner.y, extent.x, extent.y}};
}

}  // namespace tide
