#pragma once

#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <memory>

namespace Zorvik {

/// Draws frames. A run without a window draws only when a picture is asked for, so no game logic may hang on this.
class Rendering {
public:
    /// Of multisampled edge smoothing.
    static constexpr int kSamples = 4;

    /// Raised for each camera before anything is read for drawing: the last moment to pose what it sees.
    static inline StaticEvent<const View&> onBeforeDraw;
    /// Raised for each camera once solid things and world sprites are drawn, in this order, and before the sprites that
    /// show through everything. Subscribers set their own shader and state.
    static inline StaticEvent<const View&> onDrawWorldEffects;
    static inline StaticEvent<const View&> onDrawWorldInterface;
    /// Raised last, over the whole screen, with no depth buffer and no edge smoothing.
    static inline StaticEvent<> onDrawOverlay;

    /// Opens a hidden graphics context for the rest of the run, if there is none. Throws when that fails.
    static void RequireContext();
    /// Draws every camera and the overlay. Needs a graphics context.
    static const RenderTarget& DrawFrame();
    /// What the last frame cost.
    static RenderStatistics statistics();

    /// A copy of the screen as it stands, top row at v = 0; null in a run without a window.
    static std::shared_ptr<Texture> CaptureScreen();
    /// Draws the frame as it stands, on a hidden context if there is no window.
    static Bitmap CaptureFrame();
    static void SaveFrame(const std::filesystem::path& pngFile) { CaptureFrame().SavePng(pngFile); }
};

} // namespace Zorvik
