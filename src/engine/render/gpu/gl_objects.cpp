/*
 * Wraps OpenGL objects so that a constructor makes the object and the destructor deletes it. The
 * binding calls change the context's current state and do not restore it, so callers must bind
 * what they need afterwards. A vertex array remembers the buffers that are bound while it is
 * bound, which makes the order of bind, fill and floats matter to the batches that build on these
 * classes.
 */
#include "engine/render/gpu/gl_objects.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace {

void attachShader(GLuint program, GLenum kind, std::string_view source) {
    // The version directive must come before anything else in a shader, and fragment shaders in
    // this language have no default precision for floats.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* lines = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while attached and goes when the program does. A source
    // that fails to compile shows up as a failed link in Program.
    glDeleteShader(shader);
}

}  // namespace

Texture::Texture(BitmapSize size, int levels) : levels_(levels) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // This storage is immutable: size and level count are fixed from here on, and write() can only
    // replace contents.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.width, size.height);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::write(Bitmap bitmap, int x, int y) {
    glBindTexture(GL_TEXTURE_2D, id_);
    for (int level = 0; level < levels_; ++level) {
        if (level > 0) bitmap = bitmap.halved();
        // The corner halves with each level, rounding down: x = 100 lands at 25 on level 2, while
        // x = 6 lands at 1 rather than 1.5.
        glTexSubImage2D(GL_TEXTURE_2D, level, x >> level, y >> level, bitmap.width, bitmap.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
    }
}

Sampler::Sampler(Sampling sampling) {
    glGenSamplers(1, &id_);
    // Blending two levels would double the cost of every pixel in software.
    const GLint filter = sampling == Sampling::Flat ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    const GLint wrap = sampling == Sampling::Repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glSamplerParameteri(id_, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(id_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(id_, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(id_, GL_TEXTURE_WRAP_T, wrap);
}

Sampler::~Sampler() {
    glDeleteSamplers(1, &id_);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    id_ = glCreateProgram();
    attachShader(id_, GL_VERTEX_SHADER, vertexSource);
    attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;

    char log[256] = "";
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // A constructor that throws never has its destructor run, so the program must be deleted here.
    glDeleteProgram(id_);
    const std::string reason = log;
    // Keeps the first line of the log, or all of it when there is no line break.
    throw std::runtime_error("The graphics driver refused a shader: " + reason.substr(0, reason.find('\n')));
}

Program::~Program() {
    glDeleteProgram(id_);
}

int Program::uniform(const char* name) const {
    return glGetUniformLocation(id_, name);
}

Buffer::Buffer(Kind kind) : target_(kind == Kind::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER) {
    glGenBuffers(1, &id_);
}

Buffer::~Buffer() {
    glDeleteBuffers(1, &id_);
}

void Buffer::bind() const {
    glBindBuffer(target_, id_);
}

// For indices, the binding is also recorded in the bound vertex array, so the right one must be
// bound first.
void Buffer::fillBytes(std::span<const std::byte> bytes) {
    bind();
    glBufferData(target_, GLsizeiptr(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

VertexArray::VertexArray() {
    glGenVertexArrays(1, &id_);
}

VertexArray::~VertexArray() {
    glDeleteVertexArrays(1, &id_);
}

void VertexArray::bind() const {
    glBindVertexArray(id_);
}

void VertexArray::floats(unsigned location, int count, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Captures the buffer now bound to GL_ARRAY_BUFFER. The offset counts bytes into that buffer,
    // although the call takes it as a pointer.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

Framebuffer::Framebuffer(BitmapSize size, int samples) {
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    glGenRenderbuffers(2, storage_);
    const auto attach = [&](GLuint storage, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
    };
    attach(storage_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // With 0 samples the framebuffer is only a target for resolved colour, and the second
    // renderbuffer gets no storage.
    if (samples > 0) attach(storage_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &id_);
    glDeleteRenderbuffers(2, storage_);
}
