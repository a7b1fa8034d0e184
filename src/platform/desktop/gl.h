#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/math.h"

// Owners of OpenGL objects. The context must outlive them.
namespace platform::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(const Name&) = delete;
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

// Filtered linearly and clamped at its edges.
class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    Texture(engine::Vector2Int size, GLenum format, int levels = 1);

    void Bind(int unit) const;
};

// Both stages from one file of assets/shaders, which tells them apart by VERTEX and FRAGMENT.
class Program {
public:
    explicit Program(const std::string& file, const std::string& defines = {});
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    // For the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, engine::Vec4 value) const;
    void Set(const char* uniform, const engine::Mat4& value) const;

private:
    GLuint _name = glCreateProgram();
};

// Somewhere to draw: the window (framebuffer 0) or a target.
struct Surface {
    GLuint framebuffer;
    engine::Vector2Int size;

    void Bind() const;
    void CopyTo(const Surface& other) const;
};

// A picture that is drawn into and then read as a texture.
class Target {
public:
    enum class Kind { Color, ColorAndDepth, AntiAliased, ShadowMap };

    Target(engine::Vector2Int size, Kind kind);

    // The target in `slot`, made anew unless it is already of that size and kind.
    static const Target& Ensure(std::optional<Target>& slot, engine::Vector2Int size, Kind kind);

    Surface GetSurface() const { return {_kind == Kind::AntiAliased ? _sampled : _resolved, _size}; }
    // Call when drawing is done; gives the surface behind the texture.
    Surface Resolve() const;
    const Texture& GetTexture() const { return _texture; }

private:
    engine::Vector2Int _size;
    Kind _kind;
    Texture _texture;
    Framebuffer _resolved;
    Framebuffer _sampled;
    Renderbuffer _samples;
    Renderbuffer _depth;
};

// Describes the bound buffer's floats to the bound vertex array.
void Attribute(GLuint location, int floats, std::size_t stride, std::size_t offset, bool perInstance = false);

// Runs the program in use over the whole surface.
void DrawFullScreen();

// Counts draw calls; whoever reads it resets it.
inline int drawCalls = 0;

}  // namespace platform::gl
