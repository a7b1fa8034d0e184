#pragma once

#include <vector>

#include "engine/scene/component.h"

// Merges the meshes below its node into one, shown by the mesh renderer on the node itself. It does nothing
// until a builder calls Combine.
class MeshCombiner : public engine::Component {
public:
    // What becomes of the children whose meshes were merged.
    enum class Afterwards { Keep, Deactivate, Destroy, DisableRenderers, EmptyRenderers };

    // A submesh for each material. Otherwise the first material found covers everything.
    bool keepMaterials = false;
    bool includeInactive = false;
    bool generateUVs = false;
    Afterwards afterwards = Afterwards::Deactivate;

    // Gives the new mesh, or null if there was nothing to merge. With `report`, logs its size.
    engine::MeshPtr Combine(bool report = false);

private:
    std::vector<engine::MeshRenderer*> FindSources() const;
    void Dispose(engine::MeshRenderer& source) const;
};
