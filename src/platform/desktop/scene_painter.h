/*
 * Declares the painter of the 3D scene and the GPU objects that it keeps between frames. Paint is
 * the way in; the private methods are its passes and their helpers, which pass the shadow state
 * along in members. The OpenGL context has to exist before a painter is made, since its programs
 * compile during construction.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "platform/desktop/gl.h"

namespace platform {

// Draws what the camera sees: shadows, sky and meshes.
class ScenePainter {
public:
    void Paint(const engine::Camera& camera, const gl::Surface& surface);

private:
    struct GpuMesh {
        // The mesh whose data the buffers hold; compared by id to notice that a slot has changed
        // hands.
        engine::ObjectId source;
        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
    };

    void UploadInstances(const engine::DrawList& list);
    void PaintShadowMap(const engine::DrawList& list, const engine::Camera& camera, const engine::Light& sun);
    void PaintBatches(const engine::DrawList& list, const engine::Camera& camera, bool transparent);
    void PaintSky(const engine::Camera& camera, const engine::Material& sky);
    void UseMeshProgram(engine::Shader shader, const engine::Camera& camera);
    void DrawBatch(const engine::DrawList::Batch& batch, std::size_t firstInstance);
    void BindMesh(const engine::Mesh& mesh);

    gl::Program _shadowProgram{"mesh.glsl", "#define DEPTH_ONLY\n"};
    gl::Program _skyProgram{"sky.glsl"};
    std::map<std::pair<engine::Shader, engine::Shadows>, gl::Program> _meshPrograms;
    std::map<std::uint32_t, GpuMesh> _meshes;  // by the source's slot
    gl::Buffer _instances;
    std::optional<gl::Target> _shadowMap;
    // Written by the shadow pass and read by the mesh programs; it keeps its last value while
    // shadows are off.
    engine::Mat4 _shadowMatrix{1};
    engine::Shadows _shadows = engine::Shadows::None;
};

}  // namespace platform
