#pragma once

#include "engine/base/Math.h"
#include "engine/render/GpuMesh.h"

#include <array>
#include <span>
#include <vector>

namespace Zorvik {

class Texture;

/// What the fragment shader does with a triangle. content/shaders/ui.frag has the same numbers.
enum class UiInk { Flat, Picture, GreyPicture, Glyph, Rounded, Blurred };

/// Colours are premultiplied.
struct UiVertex {
    Vec3 position;
    /// In the texture; for a rounded shape, from its middle; for a veil, in its own space.
    Vec2 uv;
    glm::u8vec4 color;
    glm::u8vec4 outlineColor;
    glm::u8vec4 lipColor;
    /// Half the size less the radius, the radius, and the width of the outline.
    Vec4 shape;
    /// The UiInk, then the lip's height, the blur's width or the glyph's edge.
    Vec2 style;
    /// The point from the middle of a rounded mask, and half the mask's size less its radius; all in radii.
    Vec4 mask;
};

/// The triangles of a frame's canvases, drawn in order with as few calls as their textures allow.
class UiBatch {
public:
    static constexpr size_t kMaxHoles = 8;

    UiBatch();

    /// Adds a convex polygon and returns its corners, to be filled in. `texture` is null if it uses none.
    std::span<UiVertex> Add(size_t cornerCount, const Texture* texture);
    /// Adds one that is drawn, on its own, by the veil's cheaper shader.
    std::span<UiVertex> AddVeil(size_t cornerCount, std::span<const Vec4> holes);
    /// Draws what has been added, and forgets it.
    void Flush(const Mat4& viewProjection);

    /// For what is added next.
    bool depthTest = false;

private:
    struct Run {
        const Texture* texture = nullptr;
        bool depthTest = false;
        bool isVeil = false;
        size_t holeCount = 0;
        std::array<Vec4, kMaxHoles> holes{};
        size_t endIndex = 0;
    };

    std::span<UiVertex> AddFan(size_t cornerCount);

    GpuMesh m_mesh;
    std::vector<UiVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Run> m_runs;
};

} // namespace Zorvik
