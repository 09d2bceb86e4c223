/*
 * Fits screen canvases to the screen, and answers what depends on the objects above one.
 * FitToScreen sizes a root in canvas units and scales it by ScreenScale, so that the product is
 * the screen in pixels. A canvas fits itself on creation and then joins CanvasSystem, which has it
 * fit again when the screen's size changes.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "engine/ui/CanvasSystem.h"

namespace Zorvik {

float Canvas::ScreenScale() {
    const Vec2 scale = Vec2(Screen::size()) / kReferenceSize;
    // The smaller ratio keeps the whole reference size in view: 1080 by 2400 pixels gives min(1,
    // 1.25) = 1.
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ScreenSize() {
    return Vec2(Screen::size()) / ScreenScale();
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>())
            root = canvas.Get();
    }
    return root;
}

void Canvas::Describe(Fields& fields) {
    fields("mode", mode);
    fields("sortOrder", sortOrder);
    fields("overrideSorting", overrideSorting);
    fields("faceCamera", faceCamera);
    fields("alwaysOnTop", alwaysOnTop);
    fields("clearance", clearance);
    fields("covers", covers);
}

void Canvas::FitToScreen() const {
    if (mode != CanvasMode::Screen || !IsRoot())
        return;
    RectTransform& rect = GetRect();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    rect.SetSizeDelta(ScreenSize());
    rect.SetLocalScale(ScreenScale());
    rect.SetPosition(Vec3(Vec2(Screen::size()) * 0.5f, 0));
}

Vec3 Canvas::ClearanceShift(const View& view) const {
    if (clearance <= 0)
        return Vec3(0);
    // The shift is kept in pixels, so it is scaled by the metres that a pixel spans at the canvas.
    return (view.right * m_shownShift.x + view.up * m_shownShift.y) * view.MetresPerPixel(GetTransform().Position());
}

void Canvas::OnCreate() {
    FitToScreen();
    CanvasSystem::Get().Add(*this);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const CanvasGroup* group = FindEnabled<CanvasGroup>(*above);
        // One such group settles it, whatever the others say.
        if (group && !group->interactable)
            return false;
    }
    return true;
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

void SafeArea::Fit() const {
    const Vec2 screen = Screen::size();
    const Rect safe = insets->Shrink({Vec2(0), screen});
    // Anchors are shares of the parent: a safe edge at 2280 of 2400 pixels gives 0.95.
    GetRect().SetAnchors(safe.min / screen, safe.max / screen);
}

} // namespace Zorvik
