#pragma once

#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <array>
#include <memory>

namespace Zorvik {

/// The parts of a drawn frame, in the order that they come.
enum class DrawStage {
    /// What the cameras see is posed, and the bubbles get out of each other's way.
    Posing,
    /// Things that have moved are taken out of the shadow mask, and it is redrawn where they settled.
    Shadows,
    /// Renderers are culled and gathered into batches, and fade where they hide the player.
    Gathering,
    Solid,
    Outline,
    Ground,
    /// Blob shadows, what is faded and world sprites.
    SeeThrough,
    Particles,
    /// Bubbles, rings and labels in the world, and what shows through everything.
    WorldInterface,
    /// Edge smoothing is resolved into the picture.
    Resolve,
    /// The screen's canvases.
    Interface,
};
inline constexpr size_t kDrawStageCount = size_t(DrawStage::Interface) + 1;
/// Milliseconds by stage.
using DrawStageTimes = std::array<double, kDrawStageCount>;
/// Of the clock on the wall and of the processor, all threads together: the latter shows the work, whatever else
/// runs on the machine.
struct DrawStageCosts {
    DrawStageTimes wall{};
    DrawStageTimes processor{};
};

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
    /// Has each stage of the frames to come wait for the graphics to finish, and be timed. It makes frames slower.
    static void TimeStages(bool isTimed);
    /// Of the last frame drawn while stages were timed.
    static const DrawStageCosts& stageTimes();

    /// A copy of the screen as it stands, top row at v = 0; null in a run without a window.
    static std::shared_ptr<Texture> CaptureScreen();
    /// Draws the frame as it stands, on a hidden context if there is no window.
    static Bitmap CaptureFrame();
    static void SaveFrame(const std::filesystem::path& pngFile) { CaptureFrame().SavePng(pngFile); }
};

} // namespace Zorvik
