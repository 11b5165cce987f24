/*
 * Turns the measures of collider components into collision shapes and tells the simulation when
 * they change. A running collider owns a Piece, made in OnEnable and dropped in OnDisable; without
 * one, the setters just store their value. A new centre counts as a move, while a new size needs
 * the shape made again through the virtual MakeShape.
 */
#include "engine/physics/colliders.h"

#include "engine/geometry/mesh_source.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// A round cross-section cannot become an ellipse, so the larger horizontal scale wins, without its
// sign: a scale of (2, 1, -3) gives 3, and a radius of 0.5 becomes 1.5.
float Girth(Vec3 scale) { return std::max(std::abs(scale.x), std::abs(scale.z)); }

// Null if the object has no MeshSource; the MakeShape methods then return an empty Shape.
std::shared_ptr<const SolidMesh> SolidOf(const Collider& collider) {
    if (MeshSource* source = collider.Owner().Get<MeshSource>()) return source->Solid();
    Log::ErrorOnce("{}: its {} has no model to take its shape from", collider.Owner().Path(), collider.Type().Name());
    return nullptr;
}

}  // namespace

void Collider::Describe(TypeInfo<Collider>& type) {
    type.Field("centre", &Collider::centre).Field("trigger", &Collider::trigger);
    type.Field("friction", &Collider::friction).Field("grips", &Collider::grips);
}

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::SetCentre(Vec3 localCentre) {
    centre = localCentre;
    // The shape itself is unchanged, so it need not be made again.
    OnMoved();
}

void Collider::OnEnable() { mPiece = std::make_unique<Piece>(GetSystem<Physics>().GetSimulation(), *this); }

void Collider::OnDisable() { mPiece.reset(); }

void Collider::OnMoved() {
    if (mPiece) mPiece->NoteMoved();
}

void Collider::Rebuild() {
    if (mPiece) mPiece->NoteChanged();
}

void BoxCollider::Describe(TypeInfo<BoxCollider>& type) { type.Inherit<Collider>().Field("size", &BoxCollider::size); }

void BoxCollider::SetSize(Vec3 localSize) {
    size = localSize;
    Rebuild();
}

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(size * scale); }

void SphereCollider::Describe(TypeInfo<SphereCollider>& type) {
    type.Inherit<Collider>().Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere stays a sphere under uneven scale and takes the largest of the three factors.
    return Shape::Sphere(radius * std::max(Girth(scale), std::abs(scale.y)));
}

void CapsuleCollider::Describe(TypeInfo<CapsuleCollider>& type) {
    type.Inherit<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    return Shape::Capsule(radius * Girth(scale), height * std::abs(scale.y));
}

void CylinderCollider::Describe(TypeInfo<CylinderCollider>& type) {
    type.Inherit<Collider>().Field("radius", &CylinderCollider::radius).Field("height", &CylinderCollider::height);
}

Shape CylinderCollider::MakeShape(Vec3 scale) const { return Shape::Cylinder(radius * Girth(scale), height * scale.y); }

void HullCollider::Describe(TypeInfo<HullCollider>& type) {
    type.Inherit<Collider>().Field("points", &HullCollider::points);
}

Shape HullCollider::MakeShape(Vec3 scale) const {
    // Points of its own come first, and then the object needs no MeshSource.
    if (!points.empty()) return Shape::Hull(points, scale);
    const auto solid = SolidOf(*this);
    return solid ? Shape::Hull(solid->points, scale) : Shape();
}

void MeshCollider::Describe(TypeInfo<MeshCollider>& type) { type.Inherit<Collider>(); }

Shape MeshCollider::MakeShape(Vec3 scale) const {
    const auto solid = SolidOf(*this);
    return solid ? GetSystem<Physics>().GetSimulation().Meshes().Of(solid, scale) : Shape();
}

std::shared_ptr<const SolidMesh> MeshCollider::SearchedMesh() const { return SolidOf(*this); }

}  // namespace tide
