/*
 * Answers whether interface elements cover a part of the screen. Enabled covers keep themselves in
 * a shared list; Hides goes through it and compares the area with the screen box of each cover
 * that is opaque enough and has no disabled canvas above it.
 */
#include "ui/widgets/ViewCover.h"

#include "engine/ui/Canvas.h"

namespace Zorvik {
namespace {

/// A cover fading in or out hides the world once it is this opaque.
constexpr float kOpaqueEnough = 0.5f;

} // namespace

bool ViewCover::Hides(const Rect& area) {
    return std::ranges::any_of(*s_covers, [&](const Ref<ViewCover>& cover) {
        const std::optional<Rect> hidden = cover->HiddenArea();
        // Both comparisons include equality, so touching edges count and an area of zero size can
        // still be hidden.
        return hidden && glm::all(glm::lessThanEqual(hidden->min, area.max)) &&
               glm::all(glm::lessThanEqual(area.min, hidden->max));
    });
}

std::optional<Rect> ViewCover::HiddenArea() const {
    if (!IsShown())
        return std::nullopt;
    const RectTransform& rect = GetRect();
    const Rect local = rect.LocalRect();
    // The box starts inside out, so the first corner sets both bounds. It needs lowest(), since
    // min() is the smallest positive float.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed, because a rotated rectangle can reach beyond the box of just
    // two.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const std::optional<Vec2> point = rect.LocalToScreen(corner);
        if (!point)
            return std::nullopt;
        area = {glm::min(area.min, *point), glm::max(area.max, *point)};
    }
    return area;
}

bool ViewCover::IsShown() const {
    float alpha = 1;
    for (const SceneObject* above = &GetObject(); above; above = above->Parent()) {
        for (const auto& component : above->Components()) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get()); canvas && !canvas->IsEnabled())
                return false;
        }
        if (const CanvasGroup* group = FindEnabled<CanvasGroup>(*above))
            alpha *= Clamp01(group->alpha);
    }
    // Nested groups multiply: two at 0.7 give 0.49, which no longer counts as shown.
    return alpha >= kOpaqueEnough;
}

void ViewCover::OnEnable() {
    s_covers->emplace_back(this);
}

void ViewCover::OnDisable() {
    std::erase(*s_covers, this);
}

} // namespace Zorvik
