// Owners of the few kinds of OpenGL object that the renderer uses. All need a current context.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/render/bitmap.h"

class GlObject {
public:
    GlObject() = default;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned id() const { return id_; }

protected:
    ~GlObject() = default;

    unsigned id_ = 0;
};

class Texture : public GlObject {
public:
    Texture(BitmapSize size, int levels);
    ~Texture();

    /// Writes the bitmap at (x, y) and its halves into the smaller levels.
    void write(Bitmap bitmap, int x = 0, int y = 0);

private:
    int levels_;
};

enum class Sampling { Flat, Mipmapped, Repeating };

class Sampler : public GlObject {
public:
    explicit Sampler(Sampling sampling);
    ~Sampler();
};

class Program : public GlObject {
public:
    /// The sources have no version line. Throws std::runtime_error when they are refused.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program();

    int uniform(const char* name) const;
};

class Buffer : public GlObject {
public:
    enum class Kind { Vertices, Indices };

    explicit Buffer(Kind kind);
    ~Buffer();

    void bind() const;
    /// Binds it and replaces all that it holds.
    template <class Range>
    void fill(const Range& items) {
        fillBytes(std::as_bytes(std::span(items)));
    }

private:
    void fillBytes(std::span<const std::byte> bytes);

    unsigned target_;
};

class VertexArray : public GlObject {
public:
    VertexArray();
    ~VertexArray();

    void bind() const;
    /// Describes an attribute of the bound vertex buffer.
    static void floats(unsigned location, int count, size_t stride, size_t offset);
};

/// Colour, and depth when it has samples, to draw into instead of the window.
class Framebuffer : public GlObject {
public:
    Framebuffer(BitmapSize size, int samples);
    ~Framebuffer();

private:
    unsigned storage_[2] = {};
};
