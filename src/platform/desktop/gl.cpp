/*
 * Compiles shader programs, makes textures and framebuffers, and sets the state that a draw call
 * needs. The functions work through OpenGL's current bindings, so order matters: a program is in
 * use before Set, and a vertex array and a buffer are bound before Attribute. A Target is drawn
 * into through GetSurface and read through its texture; Resolve joins the two by copying an
 * anti-aliased picture across, while the other kinds draw straight into the texture. A shader that
 * fails throws, but an incomplete framebuffer is just logged.
 */
#include "platform/desktop/gl.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/assets.h"
#include "platform/disk_files.h"

using namespace engine;

namespace platform::gl {
namespace {

// What the driver has to say about a shader or a program, on one line.
std::string LogOf(GLuint name, decltype(&glGetShaderInfoLog) getLog) {
    // Longer logs are cut to 511 characters and the closing zero.
    std::array<char, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    return ReplaceAll(Trimmed(log.data()), "\n", " ");
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, const std::string& file) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    const std::string log = LogOf(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // This just marks the shader: it lives on while it is attached and goes with its program, so
    // its name needn't be kept.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error("The shader " + file + " doesn't compile: " + log);
}

// Attaches to whichever framebuffer is bound, so the caller binds that first. With 0 samples the
// storage is an ordinary one, not multisampled.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Vector2Int size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

// The game goes on, since another size or quality may work.
void CheckComplete(const Surface& surface) {
    surface.Bind();
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE) return;
    Log::Error(
        fmt::format("The graphics driver can't draw into a picture of {}x{} (framebuffer status {:#x})",
                    surface.size.x, surface.size.y, status));
}

}  // namespace

// The storage's size, format and levels are fixed from here on. The texture stays bound to unit 0
// afterwards, which Target's constructor relies on.
Texture::Texture(Vector2Int size, GLenum format, int levels) {
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, *this);
}

Program::Program(const std::string& file, const std::string& defines) {
    const std::string path = AssetsFolder() + "/shaders/" + file;
    const auto body = DiskFiles().Read(path);
    if (!body) throw std::runtime_error("The shader " + path + " is missing");
    // The #version line has to come first in a shader, so the defines follow it and the file
    // itself can't hold one.
    const std::string head = "#version 300 es\nprecision highp float;\n" + defines;
    AttachStage(_name, GL_VERTEX_SHADER, head + "#define VERTEX\n#define VARYING out\n" + *body, file);
    AttachStage(_name, GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n#define VARYING in\n" + *body, file);
    glLinkProgram(_name);
    GLint linked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The shader " + file +
                                 " doesn't link: " + LogOf(_name, glGetProgramInfoLog));
}

// A name that the linked program doesn't have gives location -1, which OpenGL ignores without an
// error. That lets one caller set uniforms that some variants compile away.
void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(_name, uniform), value);
}

void Program::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Copies color, not depth, and scales if the sizes differ. OpenGL ES resolves samples only between
// equal rectangles, as in Resolve. Reading and drawing stay bound to different framebuffers
// afterwards, so Bind a surface before drawing again.
void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Target::Target(Vector2Int size, Kind kind)
    : _size(size), _kind(kind), _texture(size, kind == Kind::ShadowMap ? GL_DEPTH_COMPONENT16 : GL_RGBA8) {
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
    if (kind == Kind::ShadowMap) {
        // Acts on the texture that its own constructor left bound. Sampling then gives the result
        // of a depth comparison instead of the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    const int samples = kind == Kind::AntiAliased ? 4 : 0;
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _sampled);
        AttachStorage(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // The depth goes to the framebuffer bound last: _resolved for ColorAndDepth, _sampled for
    // AntiAliased, with as many samples as the color beside it.
    if (kind == Kind::ColorAndDepth || kind == Kind::AntiAliased)
        AttachStorage(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    CheckComplete(GetSurface());
}

const Target& Target::Ensure(std::optional<Target>& slot, Vector2Int size, Kind kind) {
    // A replaced target is destroyed along with its texture, so references from an earlier call
    // don't outlive a change of size or kind.
    return slot && slot->_size == size && slot->_kind == kind ? *slot : slot.emplace(size, kind);
}

Surface Target::Resolve() const {
    const Surface resolved{_resolved, _size};
    if (_kind == Kind::AntiAliased) GetSurface().CopyTo(resolved);
    return resolved;
}

// The offset counts bytes from the start of the bound buffer. With perInstance the value advances
// once per instance instead of once per vertex.
void Attribute(GLuint location, int floats, std::size_t stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

// One triangle of three vertices, for which no buffer is set up here; the vertex shader can place
// them by their number.
void DrawFullScreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
}

}  // namespace platform::gl
