/*
 * Looks a sprite's art up by name when it is first needed and keeps the pointer in mArt, from
 * which size, bounds and texture follow. A change of art goes through Show, so that the picture
 * made from the old art is dropped along with it.
 */
#include "engine/gui/sprite.h"

#include "engine/gui/gui.h"
#include "engine/gui/sprite_library.h"
#include "engine/scene/world.h"

namespace tide {

void Sprite::Describe(TypeInfo<Sprite>& type) {
    type.Inherit<Graphic>().Field("collection", &Sprite::collection).Field("sprite", &Sprite::sprite);
    type.Field("size", &Sprite::size).Field("scale", &Sprite::scale);
}

const SpriteArt* Sprite::Art() const {
    // A failed lookup leaves mArt null, so the next call asks again.
    if (!mArt && !sprite.empty()) mArt = GetSystem<Gui>().Sprites().Need(collection, sprite);
    return mArt;
}

bool Sprite::SetSprite(std::string_view name) {
    // The name alone is not enough: without art the lookup still has to run.
    if (mArt && name == sprite) return true;
    const SpriteArt* art = GetSystem<Gui>().Sprites().Need(collection, name);
    if (!art) return false;
    sprite = name;
    Show(art);
    return true;
}

void Sprite::Show(const SpriteArt* art) {
    mArt = art;
    ForgetPicture();
}

Vec2 Sprite::Size() const { return size ? *size : Art() ? Art()->size : Vec2(0); }

Rect Sprite::Bounds() const { return AnchoredBox(Size() * Vec2(scale)); }

Graphic::Picture Sprite::MakePicture(Vec2 pixels) {
    if (!Art()) return {};
    return {GetSystem<Gui>().Sprites().TextureOf(*Art(), Size(), pixels), {0, 0, 1, 1}};
}

}  // namespace tide
