#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Zorvik {

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply, Lighten };
enum class CullMode { None, Back, Front };

/// How the next triangles meet what is already drawn.
struct DrawState {
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = false;
    bool depthWrite = false;
    CullMode cull = CullMode::None;
};

/// What one frame cost.
struct RenderStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The graphics context. Textures, shaders and meshes can be made only while it is available.
class Gpu {
public:
    /// False in a run without a window.
    static bool IsAvailable();
    /// Called by the window around the life of its context.
    static void OnContextCreated();
    static void OnContextDestroyed();

    static void SetState(const DrawState& state);
    /// Limits drawing to a rectangle of pixels, counted from the bottom left.
    static void SetScissor(Vec2Int corner, Vec2Int size);
    static void ClearScissor();
    /// Clears the colour and depth of the bound target.
    static void Clear(const Vec4& color);
    static void ClearDepth();
    /// Blocks until everything asked for has been drawn.
    static void Finish();

    /// Counts the draws since the frame began.
    static RenderStatistics& statistics();
};

/// Owns one object of the context, and lets it be when that context has already gone.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuHandle(Kind kind);
    ~GpuHandle();
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;

    uint32_t id() const { return m_id; }

private:
    Kind m_kind;
    uint32_t m_id = 0;
    uint32_t m_context;
};

} // namespace Zorvik
