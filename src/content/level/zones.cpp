#include "content/level/zones.h"

#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace content {

void AddZone(Node& node, Color color) {
    layers::AddSphere(node, kZoneRadius, layers::kTrigger, layers::kHead);
    Node& marker = node.AddChild("Marker");
    marker.SetLocalScale({kZoneRadius, 1, kZoneRadius});
    AddMesh(marker, looks::ZoneRing(), MakeMaterial(Shader::Flat, color)).castsShadows = false;
}

}  // namespace content
