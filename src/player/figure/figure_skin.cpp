/*
 * Gives the renderers below a model node their meshes, shaped by one row of Data/Looks. OnCreate
 * loads the row, moves the arms out to suit the build, and only then makes the skeleton that the
 * shapes and bones are taken from. Each renderer gets a builder, which runs the shape functions
 * when called.
 */
#include "player/figure/figure_skin.h"

#include "engine/scene/world.h"
#include "player/figure/figure_shapes.h"

namespace tide {
namespace {

struct Piece {
    void (*shape)(SkinBuilder&, const Look&);
    int material = 0;
};

// The sun's shadow is cast by a coarser copy: the figure never takes its own, and the ground's is soft.
constexpr float kCasterDetail = 0.5f;

// Nothing is modelled until the object is first drawn.
void Dress(SceneObject& object, const Skeleton& skeleton, const Look& look, std::vector<Piece> pieces) {
    SkinRenderer& renderer = object.Need<SkinRenderer>();
    renderer.bones = skeleton.Bones();
    // Captures copies, skeleton and look included, because it runs after OnCreate's locals are
    // gone.
    renderer.SetBuilder([=] {
        std::vector<MeshPart> parts;
        for (const float detail : {1.0f, kCasterDetail}) {
            SkinBuilder skin(skeleton);
            skin.brush.detail = detail;
            for (const Piece& piece : pieces) {
                piece.shape(skin, look);
                MeshPart& part = parts.emplace_back(skin.TakePart(piece.material));
                // The full copy is seen and casts nothing, and the coarse one the reverse, so two
                // pieces make four parts.
                part.isSeen = detail == 1;
                part.castsShadow = !part.isSeen;
            }
        }
        return parts;
    });
}

Look LoadLook(Assets& assets, int row) {
    const std::span<const Data> rows = assets.Load("Data/Looks").Items();
    // A row out of range is logged and gives a default Look, so the figure is still built.
    if (row >= 0 && row < std::ssize(rows)) return ReadAs<Look>(rows[row]);
    Log::Error("Data/Looks has no row {}", row);
    return {};
}

}  // namespace

void FigureSkin::Describe(TypeInfo<FigureSkin>& type) {
    type.Field("look", &FigureSkin::look).Field("faceMaterial", &FigureSkin::faceMaterial);
}

void FigureSkin::OnCreate() {
    const Look row = LoadLook(GetWorld().GetAssets(), look);
    for (Side side : kSides) {
        SceneObject& arm = At(Skeleton::PathOf(Joint::Arm, side));
        // The shift takes the sign of the arm's own x: with shoulders of 0.01, -0.15 becomes -0.16
        // and 0.15 becomes 0.16.
        arm.SetLocalPosition(arm.LocalPosition() + kRight * std::copysign(row.build.shoulders, arm.LocalPosition().x));
    }
    const Skeleton skeleton(Owner());
    Dress(At("head"), skeleton, row, {{ShapeHead, faceMaterial}, {ShapeBody, 1 - faceMaterial}});
    Dress(At("hair"), skeleton, row, {{ShapeHair}});
    Dress(At("hand_00"), skeleton, row, {{ShapeOpenHands}});
    Dress(At("hand_01"), skeleton, row, {{ShapeFists}});
    Dress(At("tank"), skeleton, row, {{ShapeTank}});
}

}  // namespace tide
