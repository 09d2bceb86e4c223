#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Gpu.h"

#include <optional>

namespace Zorvik {

/// `HalfFloat` has one channel and is uploaded from floats.
enum class TextureFormat { Rgba, Red, HalfFloat };

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba;
    bool mipmaps = false;
    bool repeat = false;
};

/// A smoothly filtered picture on the graphics card. The first row uploaded is at v = 0.
class Texture {
public:
    explicit Texture(Vec2Int size, const TextureOptions& options = {});
    explicit Texture(const Bitmap& bitmap, const TextureOptions& options = {});

    /// Replaces a rectangle with tightly packed rows, and refreshes the mipmaps if there are any.
    void Upload(Vec2Int corner, Vec2Int size, const void* pixels);
    void Bind(int unit = 0) const;

    Vec2Int size() const { return m_size; }
    uint32_t id() const { return m_handle.id(); }

private:
    GpuHandle m_handle{GpuHandle::Kind::Texture};
    Vec2Int m_size;
    TextureOptions m_options;
};

/// A texture that can be drawn into. Its bottom row is at v = 0.
class RenderTarget {
public:
    /// With `samples` above zero there is a depth buffer; above one, edges are smoothed.
    explicit RenderTarget(Vec2Int size, int samples = 0);

    /// Sends the next draws here, over the whole target.
    void Bind() const;
    /// Makes what was drawn appear in the texture. Later draws go straight to it, without depth or smoothing.
    void Resolve(bool keepsDepth = false) const;
    /// Sends the next draws straight to the texture.
    void BindTexture() const;
    Bitmap Read() const;
    /// Copies the texture to the window.
    void Present() const;

    const Texture& texture() const { return m_texture; }
    Vec2Int size() const { return m_texture.size(); }
    int samples() const { return m_samples; }

private:
    Texture m_texture;
    int m_samples;
    GpuHandle m_flat{GpuHandle::Kind::Framebuffer};
    std::optional<GpuHandle> m_deep;
    std::optional<GpuHandle> m_color;
    std::optional<GpuHandle> m_depth;
};

/// Puts back the target, viewport and scissor that were in use when it was made.
class TargetGuard {
public:
    TargetGuard();
    ~TargetGuard();
    TargetGuard(const TargetGuard&) = delete;
    TargetGuard& operator=(const TargetGuard&) = delete;

private:
    int m_framebuffer = 0;
    glm::ivec4 m_viewport{0};
    bool m_isScissored;
};

} // namespace Zorvik
