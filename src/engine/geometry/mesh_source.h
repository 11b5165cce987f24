#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/geometry/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace tide {

class Jobs;

// A mesh at its place. Meshes never change and equal ones are shared, so the pointer is a key for what is uploaded.
struct MeshPiece {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Mesh> distant;  // If there is one: the same with far fewer triangles, for beyond some 25 m.
    Mat4 transform{1};                    // Into the owner's space. Never mirrored.
    float drawDistance = 0;               // From the camera; 0 is no limit.
};

// Where something stands, in the world: the ground is darker around it, and the sea foams there.
struct Footprint {
    Vec2 centre{};  // x and z.
    float radius = 0;
};

// A component with a shape, which the renderer draws and a mesh collider on the same object collides with.
// Each kind of geometry is built when it is first asked for.
class MeshSource : public Component {
public:
    static void Describe(TypeInfo<MeshSource>& type);

    virtual std::span<const MeshPiece> Pieces() = 0;
    // In the owner's space; never null. Equal shapes share one.
    virtual std::shared_ptr<const SolidMesh> Solid() = 0;
    // Adds the work of placing its parts, where that is long, before PlanPieces. The jobs must run before anything
    // else is asked.
    virtual void PlanPlacements(Jobs&) {}
    // Adds the work that the first call of Pieces would do. The jobs must run before anything else is asked.
    virtual void PlanPieces(Jobs&) {}
    virtual void AddFootprints(std::vector<Footprint>&) {}
    // Its pieces are drawn from the merged scenery: it may let go of them, and build them again if they are asked for.
    virtual void ForgetPieces() {}

    void OnEnable() override;
    void OnDisable() override;

    Color tint;  // Multiplies every colour. It may change at any time, unless the object is static.
    bool castsShadow = true;
};

// The mesh sources that are shown, in the order in which they appeared.
class ShownMeshes : public System {
public:
    std::span<MeshSource* const> All() const { return mSources; }
    // Changes whenever a source on a static object comes or goes.
    int StaticRevision() const { return mStaticRevision; }
    // Of the static ones.
    std::vector<Footprint> Footprints() const;

private:
    friend class MeshSource;

    std::vector<MeshSource*> mSources;
    int mStaticRevision = 0;
};

}  // namespace tide
