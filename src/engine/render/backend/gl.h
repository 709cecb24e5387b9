#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/render/bitmap.h"

/// Owners for the few kinds of GL object that the renderer uses. All need the context to be current.
namespace engine::gl {

class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit Handle(Kind kind);
    Handle(Handle&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    operator unsigned() const { return id_; }

private:
    Kind kind_;
    unsigned id_ = 0;
};

class Program {
public:
    /// The sources come without version and precision lines. Raises std::runtime_error with the compiler's log.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void use() const;
    // These set uniforms of the program in use.
    void set(const char* name, const Mat4& value) const;
    void set(const char* name, Vec4 value) const;
    void set(const char* name, Color value) const { set(name, Vec4{value.r, value.g, value.b, value.a}); }

private:
    Handle program_{Handle::Kind::Program};
};

/// Premultiplied pixels, the top row first.
class Texture {
public:
    /// Blank, and clamped at its edges. Each level after the first is half the size of the one before.
    explicit Texture(Size size, int levels = 1);
    /// Repeating, with smaller copies for the distance.
    static Texture repeating(Bitmap bitmap);

    /// A rectangle of another texture, and where it goes in this one.
    struct Piece {
        const Texture* from;
        Size corner, size, to;
    };

    Size size() const { return size_; }
    void bind() const;
    void write(Size at, Bitmap bitmap);
    /// Without a trip through memory. A piece may not come from this texture.
    void copy(std::span<const Piece> pieces);
    /// Keeps the pixels where they are.
    void growTo(Size size);

private:
    Handle texture_{Handle::Kind::Texture};
    Size size_;
};

/// Something to draw into, off screen.
class Target {
public:
    struct Format {
        Size size{0};
        bool alpha = true;
        bool forWorld = false;  ///< Multisampled and with depth. It is read by resolving it.
        /// For the world, one sample a pixel: for a picture that is dimmed so far that smooth edges would not show.
        bool rough = false;
        int depthBits = 24;  ///< For the world: 16 or 24.

        bool operator==(const Format&) const = default;
    };

    explicit Target(Format format);

    const Format& format() const { return format_; }
    unsigned framebuffer() const { return framebuffer_; }
    Bitmap read() const;
    /// Blends the samples of a part into the same place of a framebuffer with the same format, and binds that one.
    void resolveInto(unsigned destination, Size corner, Size size) const;

private:
    Format format_;
    Handle framebuffer_{Handle::Kind::Framebuffer};
    Handle color_{Handle::Kind::Renderbuffer}, depth_{Handle::Kind::Renderbuffer};
};

inline constexpr unsigned windowFramebuffer = 0;

bool windowHasAlpha();
/// The largest side that a texture may have.
int maxTextureSide();

/// Feeds an attribute of the bound vertex array from floats in the bound buffer.
void feedFloats(unsigned attribute, int floats, std::size_t stride, std::size_t offset);
/// Draws from the bound vertex array, whose indices have 32 bits.
void drawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
/// Since the start of the run.
long long drawCalls();

}  // namespace engine::gl
