/*
 * Turns the camera's draw list into OpenGL calls. Paint uploads the instances of the whole list
 * once, then draws the shadow map, the opaque meshes, the sky and the transparent meshes, in that
 * order. The passes share the instance buffer, in which each batch is found by counting the
 * instances before it, and the mesh programs read the shadow matrix and map that the shadow pass
 * left behind. Meshes and program variants reach the GPU when first needed and are kept for later
 * frames.
 */
#include "platform/desktop/scene_painter.h"

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/machine/screen.h"
#include "engine/time/time.h"

using namespace engine;

namespace platform {
namespace {

using Instance = DrawList::Instance;

// Locations 0 to 2 hold the mesh's position, normal and color, set in BindMesh.
constexpr GLuint kFirstInstanceAttribute = 3;

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Where the ray through a corner of the screen meets the ground, but no further off than shadows are drawn.
Vec3 GroundAt(const Camera& camera, Vec2 corner) {
    constexpr float kShadowDistance = 90;
    const Vec3 from = camera.ScreenToWorld({corner * Screen::Size(), 0});
    const Vec3 ray = camera.ScreenToWorld({corner * Screen::Size(), 1}) - from;
    // The ground is the plane y = 0. From a height of 10, a ray with y = -0.5 meets it after 20
    // lengths; with y = -0.1 it would take 100, so it stops at 90. A level or rising ray goes the
    // full 90.
    return from + ray * (ray.y < 0 ? std::min(from.y / -ray.y, kShadowDistance) : kShadowDistance);
}

// The sun's view of the visible ground. It grows and moves in whole steps, so shadows don't crawl.
Mat4 FitShadowMatrix(const Camera& camera, const Light& sun, int mapSize) {
    constexpr float kSizeStep = 4;
    constexpr float kDepth = 80;
    // For a unit quaternion the conjugate is the inverse, so this turns the world into the sun's
    // axes without moving it.
    const Mat4 view = glm::mat4_cast(glm::conjugate(sun.node.Rotation()));
    Extent ground;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        ground.Include(TransformPoint(view, GroundAt(camera, corner)));
    // A ground 30 wide gives ceil(7.5) + 1 = 9 steps, so 36. The extra step leaves a margin around
    // the ground, which the rounding of the corner below may use up by half a texel.
    const Vec2 size = (glm::ceil(Vec2(ground.Size()) / kSizeStep) + 1.0f) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec3 center = ground.Center();
    // Moving by whole texels keeps a fixed point of the world at the same place within its texel
    // while the size holds.
    const Vec2 corner = glm::round((Vec2(center) - size / 2.0f) / texel) * texel;
    return glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, center.z - kDepth,
                           center.z + kDepth) *
           view;
}

// Start, 1 / length and density; the shader takes whichever fog is thicker.
Vec4 FogShape(const Environment& air) {
    if (!air.fog) return Vec4(0);
    if (air.fogMode == FogMode::Exponential) return {0, 0, air.fogDensity, 0};
    // Fog from 20 to 70 gives 1 / 50 = 0.02. The lower bound keeps the division valid when the end
    // isn't beyond the start.
    return {air.fogStartDistance, 1 / std::max(air.fogEndDistance - air.fogStartDistance, 1e-3f), 0, 0};
}

Color AmbientLight(const Environment& air) {
    // A sky channel of 0.4 becomes 0.85 on its way to white, then 0.748; the result below takes
    // 45% of that and 55% of the shadow color.
    const Color fromSky = air.skybox ? glm::mix(air.skybox->color, kWhite, 0.75f) * 0.88f : Color(0.25f);
    return glm::mix(air.shadowColor, fromSky, 0.45f);
}

const char* DefineOf(Shader shader) {
    switch (shader) {
        case Shader::Flat: return "#define FLAT\n";
        case Shader::Blend: return "#define BLEND\n";
        case Shader::Water: return "#define WATER\n";
        case Shader::Puff: return "#define FLAT\n#define PUFF\n";
        default: return "";
    }
}

}  // namespace

void ScenePainter::Paint(const Camera& camera, const gl::Surface& surface) {
    // Frees the buffers of meshes that are gone. A slot taken over by a new mesh is handled in
    // BindMesh.
    std::erase_if(_meshes, [](const auto& entry) { return !IsAlive(entry.second.source); });
    const DrawList list(camera);
    UploadInstances(list);

    glEnable(GL_DEPTH_TEST);
    // Also lets a fragment pass at the cleared depth of 1, where GL_LESS would drop it.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    const Light* sun = Light::Main();
    _shadows = sun ? std::min(sun->shadows, Quality::Current().bestShadows) : Shadows::None;
    if (_shadows != Shadows::None) PaintShadowMap(list, camera, *sun);

    // The shadow pass leaves its own framebuffer and viewport bound, so this has to come after it.
    surface.Bind();
    glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    PaintBatches(list, camera, false);

    // From here on depth is tested but not written: opaque meshes hide the sky and the transparent
    // ones, which don't cut holes into each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (const MaterialPtr& sky = GetEnvironment().skybox) PaintSky(camera, *sky);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    PaintBatches(list, camera, true);

    // glClear obeys the depth mask, so without this the next frame would keep its old depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// Puts the instances of all batches end to end, in list order. Batches of 3, 5 and 2 start at 0, 3
// and 8, and the passes count the same way, so they must walk the same list.
void ScenePainter::UploadInstances(const DrawList& list) {
    std::vector<Instance> all;
    for (const auto& batch : list.Batches())
        all.insert(all.end(), batch.instances.begin(), batch.instances.end());
    Upload(GL_ARRAY_BUFFER, _instances, all, GL_STREAM_DRAW);
}

void ScenePainter::PaintShadowMap(const DrawList& list, const Camera& camera, const Light& sun) {
    const Vector2Int size(Quality::Current().shadowMapSize);
    _shadowMatrix = FitShadowMatrix(camera, sun, size.x);
    gl::Target::Ensure(_shadowMap, size, gl::Target::Kind::ShadowMap).GetSurface().Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on steep slopes, so that lit surfaces don't
    // shadow themselves.
    glPolygonOffset(3, 8);
    _shadowProgram.Use();
    _shadowProgram.Set("viewProjection", _shadowMatrix);
    std::size_t first = 0;
    for (const auto& batch : list.Batches()) {
        if (batch.castsShadows) DrawBatch(batch, first);
        // Counts skipped batches too, or the later ones would draw with the wrong instances.
        first += batch.instances.size();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The mesh programs get no sampler uniform, and samplers start out at unit 0, so the map must
    // stay bound there.
    _shadowMap->GetTexture().Bind(0);
}

void ScenePainter::PaintBatches(const DrawList& list, const Camera& camera, bool transparent) {
    std::optional<Shader> inUse;
    std::size_t first = 0;
    for (const auto& batch : list.Batches()) {
        if (batch.transparent == transparent) {
            // The program and its uniforms are set again only when the shader changes between
            // drawn batches; inUse starts empty, so the first one sets them.
            if (std::exchange(inUse, batch.shader) != batch.shader) UseMeshProgram(batch.shader, camera);
            DrawBatch(batch, first);
        }
        first += batch.instances.size();
    }
}

void ScenePainter::PaintSky(const Camera& camera, const Material& sky) {
    _skyProgram.Use();
    _skyProgram.Set("screenToWorld", glm::inverse(camera.ViewProjection()));
    _skyProgram.Set("zenith", sky.color);
    _skyProgram.Set("horizon", sky.secondColor);
    gl::DrawFullScreen();
}

void ScenePainter::UseMeshProgram(Shader shader, const Camera& camera) {
    const std::string defines =
        DefineOf(shader) + ("#define SHADOWS " + std::to_string(static_cast<int>(_shadows)) + "\n");
    // Compiles a variant the first time that its shader and shadow quality meet; later calls find
    // it in the map.
    const gl::Program& program =
        _meshPrograms.try_emplace({shader, _shadows}, "mesh.glsl", defines).first->second;
    const Environment& air = GetEnvironment();
    const Light* sun = Light::Main();
    constexpr double kRipplePeriod = 200 * kPi;  // keeps the shader's clock small without a jump
    program.Use();
    program.Set("viewProjection", camera.ViewProjection());
    program.Set("cameraTurn", glm::mat4_cast(camera.node.Rotation()));
    // The period is 100 full turns of a sine: at 700 seconds the shader gets about 71.7.
    program.Set("cameraAndTime", Vec4(camera.node.Position(), std::fmod(Time::Now(), kRipplePeriod)));
    // Without a sun the direction is still a valid one, and the light below is black.
    program.Set("toSun", Vec4(sun ? -sun->node.Forward() : kUp, 0));
    program.Set("sunLight", sun ? sun->color * sun->intensity : Color(0));
    program.Set("ambientLight", AmbientLight(air));
    program.Set("fogColor", air.fogColor);
    program.Set("fogShape", FogShape(air));
    program.Set("shadowMatrix", _shadowMatrix);
}

void ScenePainter::DrawBatch(const DrawList::Batch& batch, std::size_t firstInstance) {
    BindMesh(*batch.mesh);
    // BindMesh may leave the mesh's vertices bound, so the instances are bound after it. The
    // attributes are pointed anew for each batch, since OpenGL ES 3.0 has no draw call that starts
    // at a given instance. The loop needs Instance to consist of whole Vec4s.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        gl::Attribute(kFirstInstanceAttribute + i, 4, sizeof(Instance),
                      firstInstance * sizeof(Instance) + i * sizeof(Vec4), true);
    }
    // The draw call wants the start in bytes: index 300 lies at 600 with 16-bit indices and at
    // 1200 with 32-bit ones.
    const Mesh::SubMesh& part = batch.mesh->subMeshes[batch.subMesh];
    const bool wide = batch.mesh->indexFormat == Mesh::IndexFormat::UInt32;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.count),
                            wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                            reinterpret_cast<const void*>(part.first * (wide ? 4 : 2)),
                            static_cast<GLsizei>(batch.instances.size()));
    ++gl::drawCalls;
}

void ScenePainter::BindMesh(const Mesh& mesh) {
    GpuMesh& gpu = _meshes[mesh.Id().slot];
    glBindVertexArray(gpu.layout);
    // Uploads when the slot is new or now belongs to another mesh. While the id stays the same,
    // the mesh's vectors aren't read again.
    if (std::exchange(gpu.source, mesh.Id()) == mesh.Id()) return;
    Upload(GL_ARRAY_BUFFER, gpu.vertices, mesh.vertices, GL_STATIC_DRAW);
    gl::Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    gl::Attribute(2, 3, sizeof(Vertex), offsetof(Vertex, color));
    // The vertex array remembers the index buffer bound here, so it has to be bound already, and
    // drawing needn't bind the indices again.
    if (mesh.indexFormat == Mesh::IndexFormat::UInt32) {
        Upload(GL_ELEMENT_ARRAY_BUFFER, gpu.indices, mesh.indices, GL_STATIC_DRAW);
    } else {
        // The indices are held wide, so a mesh in this format must keep them below 65536.
        const std::vector<std::uint16_t> narrow(mesh.indices.begin(), mesh.indices.end());
        Upload(GL_ELEMENT_ARRAY_BUFFER, gpu.indices, narrow, GL_STATIC_DRAW);
    }
}

}  // namespace platform
