/*
 * Wraps OpenGL textures and the framebuffers that draw into them. A render target has a flat
 * framebuffer that writes straight to its texture and, if it has samples, a deep one with a depth
 * buffer. Drawing goes from Bind through Resolve, after which the texture can be sampled, read
 * back or presented. Most calls here change the bound target, so TargetGuard is there to restore
 * it.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <bit>

namespace Zorvik {
namespace {

GLenum StorageOf(TextureFormat format) {
    if (format == TextureFormat::Rgba)
        return GL_RGBA8;
    return format == TextureFormat::Red ? GL_R8 : GL_R16F;
}

// Attaches to whichever framebuffer is bound, so the caller must bind its own first.
void AttachBuffer(std::optional<GpuHandle>& buffer, GLenum attachment, GLenum storage, Vec2Int size, int samples) {
    buffer.emplace(GpuHandle::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer->id());
    // One sample is passed as 0, because this depth buffer then sits beside a plain texture, and a
    // framebuffer whose attachments differ in sample count is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, storage, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer->id());
}

void Copy(GLuint from, GLuint to, Vec2Int size) {
    // A blit is clipped by the scissor, so one left on would cut the copy short.
    Gpu::ClearScissor();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

Texture::Texture(Vec2Int size, const TextureOptions& options) : m_size(glm::max(size, 1)), m_options(options) {
    Bind();
    const auto longest = static_cast<unsigned>(std::max(m_size.x, m_size.y));
    // Enough levels to halve the longer side down to 1: a side of 100 gives 7, namely 100, 50, 25,
    // 12, 6, 3 and 1.
    const int levels = options.mipmaps ? static_cast<int>(std::bit_width(longest)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(options.format), m_size.x, m_size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap, const TextureOptions& options)
    : Texture(Vec2Int(bitmap.width, bitmap.height), options) {
    Upload({0, 0}, {bitmap.width, bitmap.height}, bitmap.pixels.data());
}

void Texture::Upload(Vec2Int corner, Vec2Int size, const void* pixels) {
    Bind();
    const GLenum channels = m_options.format == TextureFormat::Rgba ? GL_RGBA : GL_RED;
    const GLenum type = m_options.format == TextureFormat::HalfFloat ? GL_FLOAT : GL_UNSIGNED_BYTE;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, channels, type, pixels);
    if (m_options.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
}

RenderTarget::RenderTarget(Vec2Int size, int samples) : m_texture(size), m_samples(samples) {
    const TargetGuard guard;
    glBindFramebuffer(GL_FRAMEBUFFER, m_flat.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.id(), 0);
    // With 1 sample the deep framebuffer shares the texture and adds only depth. With 4 it draws
    // into m_color, and the texture stays unchanged until Resolve copies it over.
    if (samples > 0) {
        m_deep.emplace(GpuHandle::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_deep->id());
        if (samples > 1)
            AttachBuffer(m_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, m_texture.size(), samples);
        else
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.id(), 0);
        AttachBuffer(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, m_texture.size(), samples);
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_deep ? m_deep->id() : m_flat.id());
    glViewport(0, 0, size().x, size().y);
}

void RenderTarget::Resolve(bool keepsDepth) const {
    if (m_color)
        Copy(m_deep->id(), m_flat.id(), size());
    if (m_deep && !keepsDepth) {
        // Spares a phone's tiled processor from writing the depth out to memory.
        const GLenum depth = GL_DEPTH_ATTACHMENT;
        // Copy leaves the deep framebuffer bound for reading only, and the invalidation acts on
        // the one bound for drawing.
        glBindFramebuffer(GL_FRAMEBUFFER, m_deep->id());
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &depth);
    }
    BindTexture();
}

void RenderTarget::BindTexture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_flat.id());
    glViewport(0, 0, size().x, size().y);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(size().x, size().y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_flat.id());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. With 5 rows, two pairs
    // change places and the middle one stays.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    return bitmap;
}

void RenderTarget::Present() const {
    Copy(m_flat.id(), 0, size());
}

// The scissor state is read before ClearScissor can change it, and the destructor turns the test
// back on only if it was on.
TargetGuard::TargetGuard() : m_isScissored(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_framebuffer);
    glGetIntegerv(GL_VIEWPORT, &m_viewport.x);
    Gpu::ClearScissor();
}

TargetGuard::~TargetGuard() {
    // Binds the saved draw target for both drawing and reading, so a separate read binding is not
    // kept.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(m_viewport.x, m_viewport.y, m_viewport.z, m_viewport.w);
    if (m_isScissored)
        glEnable(GL_SCISSOR_TEST);
}

} // namespace Zorvik
