/*
 * Wraps OpenGL ES objects in owners that delete them, and builds shader programs, textures and
 * drawing targets on top. Bitmaps have straight alpha outside GL and premultiplied alpha inside:
 * Texture::write multiplies on the way in, Target::read divides on the way out. GL works on
 * whatever is bound, so methods bind what they need and leave it bound, which the code after them
 * has to reckon with.
 */
#include "engine/render/backend/gl.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine::gl {
namespace {

constexpr int samplesPerPixel = 4;

long long drawCallCount = 0;

void attachShader(GLuint program, GLenum type, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting comes before the check, so that after a throw the shader goes with the program that
    // holds it.
    glDeleteShader(shader);  // It lives on for as long as it is attached.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char reason[1024] = "";
    glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("A shader does not compile: {}", reason));
}

// Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51, where plain
// division would give 50.
void premultiply(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
    }
}

void unpremultiply(Bitmap& bitmap) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255 || pixel[3] == 0) continue;
        // Light that was added without cover can exceed its alpha: 200 at alpha 100 would come out
        // as 510, hence the limit.
        for (int i = 0; i < 3; ++i) pixel[i] = std::min(pixel[i] * 255 / pixel[3], 255);
    }
}

void attachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

// `id_` starts at 0 and GL never hands out 0 as a name, so a 0 at the end means that nothing was
// made.
Handle::Handle(Kind kind) : kind_(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
    if (id_ == 0) throw std::runtime_error("There is no OpenGL ES 3.0 context to draw with");
}

// Swapping leaves the old object to `other`, whose destructor deletes it. Texture::growTo relies
// on that.
Handle& Handle::operator=(Handle&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    return *this;
}

Handle::~Handle() {
    if (id_ == 0) return;
    switch (kind_) {
        case Kind::Buffer: glDeleteBuffers(1, &id_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
        case Kind::Texture: glDeleteTextures(1, &id_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
        case Kind::Program: glDeleteProgram(id_); break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    attachShader(program_, GL_VERTEX_SHADER, vertexSource);
    attachShader(program_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program_);

    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char reason[1024] = "";
    glGetProgramInfoLog(program_, sizeof reason, nullptr, reason);
    throw std::runtime_error(fmt::format("A shader does not link: {}", reason));
}

void Program::use() const { glUseProgram(program_); }

// A name that the program lacks has location -1, which GL ignores, so one list of uniforms can
// serve programs that use different parts of it.
void Program::set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(program_, name), 1, GL_FALSE, &value[0].x);
}

void Program::set(const char* name, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(program_, name), 1, &value.x);
}

Texture::Texture(Size size, int levels) : size_(size) {
    bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

Texture Texture::repeating(Bitmap bitmap) {
    // bit_width counts the levels down to a single pixel: a longer side of 300 gives 9, namely
    // 300, 150, 75, 37, 18, 9, 4, 2 and 1.
    Texture texture(bitmap.size, int(std::bit_width(unsigned(std::max(bitmap.size.x, bitmap.size.y)))));
    texture.write({0, 0}, std::move(bitmap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

void Texture::bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

void Texture::write(Size at, Bitmap bitmap) {
    premultiply(bitmap);
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void Texture::copy(std::span<const Piece> pieces) {
    const Handle source(Handle::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    bind();
    const Texture* attached = nullptr;
    for (const auto& [from, corner, size, to] : pieces) {
        // The source is attached only when it differs from the last piece's, so pieces grouped by
        // source cost fewer changes of state.
        if (std::exchange(attached, from) != from) {
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from->texture_, 0);
        }
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, corner.x, corner.y, size.x, size.y);
    }
}

// `size` must not be smaller than the old one on either side. The GL name changes, and the result
// has one level and clamped edges, even if this came from `repeating`.
void Texture::growTo(Size size) {
    Texture larger(size);
    larger.copy({{{this, {0, 0}, size_, {0, 0}}}});
    *this = std::move(larger);
}

Target::Target(Format format) : format_(format) {
    // A driver may offer fewer samples than the world would like, or none: rough edges beat no picture.
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    int samples = format.forWorld && !format.rough ? std::min(samplesPerPixel, int(most)) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Tries ever fewer samples until the driver accepts the framebuffer: 4, 2, 1, then 0, which
    // means plain storage. Each pass gives the renderbuffers new storage, and only a failure at 0
    // raises.
    for (;; samples /= 2) {
        attachStorage(color_, GL_COLOR_ATTACHMENT0, format.alpha ? GL_RGBA8 : GL_RGB8, format.size, samples);
        if (format.forWorld) {
            const GLenum depth = format.depthBits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
            attachStorage(depth_, GL_DEPTH_ATTACHMENT, depth, format.size, samples);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
        if (samples == 0) break;
    }
    throw std::runtime_error(fmt::format("Cannot draw a picture of {}x{} pixels", format.size.x, format.size.y));
}

Bitmap Target::read() const {
    const Size size = format_.size;
    const std::size_t rowBytes = std::size_t(size.x) * 4;
    Bitmap bitmap{size, std::vector<std::uint8_t>(rowBytes * size.y)};
    std::uint8_t* const pixels = bitmap.pixels.data();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels);

    // GL's first row is the bottom one, a bitmap's is the top one. With 5 rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int low = 0, high = size.y - 1; low < high; ++low, --high) {
        std::swap_ranges(pixels + low * rowBytes, pixels + (low + 1) * rowBytes, pixels + high * rowBytes);
    }
    unpremultiply(bitmap);
    return bitmap;
}

// Resolving samples demands the same rectangle on both sides, which is why there is only one
// corner. It counts from the lower left.
void Target::resolveInto(unsigned destination, Size corner, Size size) const {
    const Size low = corner, high = corner + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

bool windowHasAlpha() {
    GLint bits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    return bits > 0;
}

int maxTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

// The vertex array remembers the buffer that is bound at this call; binding another one later
// changes nothing. `offset` counts bytes and is a pointer only in form.
void feedFloats(unsigned attribute, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<void*>(offset));
}

void drawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(GLuint));
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, offset, GLsizei(instances));
    ++drawCallCount;
}

long long drawCalls() { return drawCallCount; }

}  // namespace engine::gl
