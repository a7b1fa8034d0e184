/*
 * Marks a zone on the ground with a ring and a fainter disc of the same colour. AddZone also adds
 * the trigger for the train's head, while AddZoneMarker gives the picture alone.
 */
#include "content/level/zones.h"

#include "content/level/layers.h"
#include "content/level/looks.h"
#include "content/mesh_builder.h"
#include "content/palette.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace content {

void AddZoneMarker(Node& node, Color color) {
    AddMesh(node, looks::ZoneRing(), MakeMaterial(Shader::Flat, color)).castsShadows = false;
    AddMesh(node.AddChild("Tint"), looks::ZoneDisc(),
            MakeMaterial(Shader::Flat, palette::Faded(color, 0.35f)));
}

void AddZone(Node& node, Color color) {
    layers::AddSphere(node, kZoneRadius, layers::kTrigger, layers::kHead);
    Node& marker = node.AddChild("Marker");
    // The marker's meshes have a radius of 1, so this scale makes the drawn ring match the
    // trigger's radius.
    marker.SetLocalScale({kZoneRadius, 1, kZoneRadius});
    AddZoneMarker(marker, color);
}

}  // namespace content
