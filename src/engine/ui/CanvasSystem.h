#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerDispatcher.h"

#include <memory>
#include <span>

namespace Zorvik {

class UiBatch;
struct View;

/// Knows every canvas, and gives the interface its turns in a frame: pointers, layout and drawing.
class CanvasSystem : public Object {
public:
    /// A canvas that is sorted on its own: a root, or a nested one that overrides the sorting.
    struct Layer {
        const Canvas* canvas;
        bool isOnTop;
        /// In front of the camera.
        float depth;
        /// In the order of creation, which settles ties.
        size_t index;
    };

    CanvasSystem();
    ~CanvasSystem() override;

    static CanvasSystem& Get();

    void Add(Canvas& canvas) { m_canvases.push_back(canvas); }
    /// What a camera sees, or with no view what is on the screen, from back to front. Valid until the next call.
    std::span<const Layer> Layers(const View* view);
    /// Pixels up the picture that would take an area clear of the canvases with a clearance, as they are being drawn.
    /// Things in the world that must not cover them ask it once `Rendering::onBeforeDraw` has reached them.
    float WayUpFor(const Rect& area) const;

    /// An area that canvases keep clear of, with the object above the canvas that drew it and that canvas's clearance;
    /// no object for the interface.
    struct Cleared {
        Rect area;
        const SceneObject* group = nullptr;
        int clearance = 0;
    };

    /// An object with a canvas on it; none if it holds more than one.
    struct Holder {
        const SceneObject* object;
        const Canvas* canvas;
    };

private:
    void FollowScreen();
    void FaceCamera();
    void DrawWorld(const View& view);
    /// Settles where each canvas with a clearance is drawn.
    void ClearWay(const View& view);
    /// Makes the graphics of the interface on the screen something to keep clear of.
    void KeepClearOfInterface();
    /// Lists what lies on the ground with no clearance, as the markings of places to stand, for the prices and names on
    /// the ground to keep clear of.
    void FindMarks(const View& view);
    void DrawScreen();
    UiBatch& Batch();

    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Layer> m_layers;
    std::vector<Holder> m_holders;
    std::vector<const Layer*> m_clearing;
    std::vector<Cleared> m_cleared;
    std::vector<Cleared> m_marks;
    /// What is placed and the marks, for a canvas on the ground.
    std::vector<Cleared> m_aside;
    std::vector<PaintedGraphic> m_painted;
    /// The layers listed while the way was cleared, for the drawing of the same view and of the screen that follows.
    std::vector<Layer> m_seen;
    std::vector<Layer> m_onScreen;
    /// The frames in which they were listed, for this frame's drawing alone.
    int m_seenListedIn = -1;
    int m_screenListedIn = -1;
    Vec2Int m_screenSize;
    PointerDispatcher m_pointers;
    std::unique_ptr<UiBatch> m_batch;
};

} // namespace Zorvik
