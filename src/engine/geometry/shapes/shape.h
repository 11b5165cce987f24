#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/color.h"
#include "engine/geometry/fields.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/geometry/model/sculpture.h"
#include "engine/geometry/noise.h"

// The shapes that a model's parts may name. docs/modelling.md lists their fields.
namespace tide {

constexpr Vec3 Hex(unsigned rgb) { return Color::FromHex(rgb).Rgb(); }

inline constexpr Vec3 kWhite{1};
inline constexpr Vec3 kStone = Hex(0xE8DFC8), kCliff = Hex(0xCF9F76), kTurf = Hex(0x86C548);
inline constexpr Vec3 kLeafDark = Hex(0x1F7A4C), kLeaf = Hex(0x4FB043), kLeafLight = Hex(0xAEDB4E);

// What a shape is made from and into. A shape reads all its fields, whatever the purpose.
struct Part {
    MeshBuilder& mesh;
    Fields& fields;
    Purpose purpose;
    std::optional<Vec3> color;
    float tone = 1;

    Vec3 ColorOr(Vec3 natural) const { return color.value_or(natural) * tone; }
    float Roll(float min = 0, float max = 1) const { return mesh.random.Float(min, max); }
    Vec3 RollDirection() const { return RandomDirection(mesh.random); }
};

struct ShapeKind {
    std::string_view name;
    void (*build)(Part&);
    // Unless the part says otherwise.
    float grain = 0;
    float glow = 0;
    bool solid = true;
};

std::span<const ShapeKind> BasicShapes();
std::span<const ShapeKind> FlatShapes();
std::span<const ShapeKind> StoneShapes();
std::span<const ShapeKind> PlantShapes();
std::span<const ShapeKind> TreeShapes();
std::span<const ShapeKind> ReefShapes();
std::span<const ShapeKind> BoatShapes();

// Makes all that is added while this lives sway: not at all at `root`, and by `amount` metres at `reach` from it.
class Swaying {
public:
    Swaying(MeshBuilder& mesh, Vec3 root, float reach, float amount);
    Swaying(const Swaying&) = delete;
    ~Swaying();

private:
    MeshBuilder& mMesh;
    std::size_t mFirst;
    Vec3 mRoot;
    float mReach, mAmount;
};

// An upright, closed column: what plants give to collide with.
void AddPost(MeshBuilder& mesh, Vec3 base, float radius, float height);
// A mass of foliage, dark below and light above, with loose leaves that break its outline.
void AddFoliage(MeshBuilder& mesh, Vec3 centre, Vec3 radii, Vec3 color, int leaves);

}  // namespace tide
