/*
 * Turns a tree of part data into geometry inside a MeshBuilder. BuildParts starts a PartBuilder,
 * whose AddAll walks a list and whose AddPart either runs one shape's build function or goes back
 * into AddAll for a group's own parts. What a group sets reaches its parts by two ways: the mesh's
 * brush, changed within a scope, and a Style passed down by value.
 */
#include "engine/geometry/model/parts.h"

#include "engine/geometry/shapes/shape.h"

namespace tide {
namespace {

// What a group hands down to its parts beyond the brush. What is left unsaid is up to the shape.
struct Style {
    std::optional<Vec3> color;
    std::optional<float> grain, glow;
    std::optional<bool> solid;
    float tone = 1;
    bool drawn = true;
};

const ShapeKind* FindShape(std::string_view name) {
    for (auto shapes : {BasicShapes, FlatShapes, StoneShapes, PlantShapes, TreeShapes, ReefShapes, BoatShapes}) {
        for (const ShapeKind& shape : shapes()) {
            if (shape.name == name) return &shape;
        }
    }
    return nullptr;
}

// "yaw" is added to the turn about the vertical in "rotation", so a part may give both.
Mat4 ReadPose(Fields& fields) {
    const Vec3 angles = fields.Get("rotation", Vec3{}) + kUp * fields.Number("yaw", 0);
    return Compose(fields.Get("position", Vec3{}), FromEuler(angles), fields.Get("scale", Vec3(1)));
}

// Every default is the value already in force, so a part overrides its group only where it says
// something. Tone multiplies instead: 0.8 on a group and 0.5 on its part make 0.4.
void ReadLook(Fields& fields, MeshBuilder::Brush& brush, Style& style) {
    if (const Data& given = fields["color"]) {
        const Color color = ReadAs<Color>(given);
        style.color = color.Rgb();
        brush.alpha = color.a;
    }
    style.tone *= fields.Number("tone", 1);
    style.grain = fields.Get("grain", style.grain);
    style.glow = fields.Get("glow", style.glow);
    style.solid = fields.Get("solid", style.solid);
    style.drawn = fields.Get("drawn", style.drawn);
    brush.moss = fields.Number("moss", brush.moss);
    brush.sway = fields.Number("sway", brush.sway);
    brush.material.shading = fields.Get("material", brush.material.shading);
    brush.material.twoSided = fields.Get("twoSided", brush.material.twoSided);
}

class PartBuilder {
public:
    PartBuilder(MeshBuilder& mesh, Purpose purpose) : mMesh(mesh), mPurpose(purpose) {}

    // Each part has its own seed, so that it looks the same whatever its neighbours draw, and for every purpose.
    void AddAll(const Data& parts, const Style& style, int seed) {
        Random seeds(seed);
        if (parts.IsScalar()) return parts.Error("parts must be a list");
        // A lone map counts as a list of one.
        for (const Data& part : parts.IsMap() ? std::span(&parts, 1) : parts.Items()) {
            AddPart(part, style, seeds.Int(0, 1 << 30));
        }
    }

private:
    void AddPart(const Data& data, Style style, int seed) {
        const std::string& name = data["shape"].Text();
        const ShapeKind* shape = FindShape(name);
        if (!shape && !name.empty()) return detail::ReportUnknown(data["shape"], "shape");
        if (!shape && !data["parts"]) return data.Error("a part needs a \"shape\", or \"parts\" of its own");

        Fields fields(data, shape ? shape->name : "A group");
        fields["shape"];
        const MeshBuilder::Scope scope(mMesh);
        ReadLook(fields, mMesh.brush, style);
        seed = fields.Get("seed", seed);
        const Mat4 pose = ReadPose(fields);
        const int turns = fields.Count("around", 1, 1), halves = fields.Get("mirror", false) ? 2 : 1;
        // Only shapes are skipped here. A group goes on, because its parts may override the
        // "solid" or "drawn" they inherit.
        if (shape && !(mPurpose == Purpose::Solid ? style.solid.value_or(shape->solid) : style.drawn)) {
            return fields.Abandon();
        }
        // With "around" 3 and "mirror" there are six copies: copy 3 is turned by 120 degrees (3 /
        // 2 = 1 in whole numbers) and mirrored (3 % 2 = 1). The mirror comes after the pose, so a
        // part set off to one side gets its twin on the other.
        for (int copy = 0; copy < turns * halves; ++copy) {
            const Mat4 side = Scaled({copy % halves == 1 ? -1 : 1, 1, 1});
            const MeshBuilder::Scope placed(mMesh, Turned(360.0f * (copy / halves) / turns, kUp) * side * pose);
            if (shape) {
                AddShape(*shape, fields, style, seed + copy);
            } else {
                AddAll(fields["parts"], style, seed + copy);
            }
        }
    }

    // Reseeding the shared generator here makes a shape's draws depend on its own seed alone.
    void AddShape(const ShapeKind& shape, Fields& fields, const Style& style, int seed) {
        mMesh.random.Seed(seed);
        mMesh.brush.grain = style.grain.value_or(shape.grain);
        mMesh.brush.glow = style.glow.value_or(shape.glow);
        Part part{mMesh, fields, mPurpose, style.color, style.tone};
        shape.build(part);
    }

    MeshBuilder& mMesh;
    Purpose mPurpose;
};

}  // namespace

void BuildParts(const Data& parts, MeshBuilder& mesh, Purpose purpose) {
    PartBuilder(mesh, purpose).AddAll(parts, {}, mesh.random.Int(0, 1 << 30));
}

}  // namespace tide
