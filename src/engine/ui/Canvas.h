#pragma once

#include "engine/ui/RectTransform.h"

namespace Zorvik {

struct View;

enum class CanvasMode { Screen, World };

/// Draws the graphics under it, parents first and siblings in order. While it is disabled they are neither drawn nor
/// hit, and keep updating. A screen canvas with none above it sizes and scales itself to the screen.
class Canvas : public Widget {
public:
    /// What a screen canvas always has room for, in its own units.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    /// Pixels per unit of a screen canvas.
    static float ScreenScale();
    /// The screen in those units.
    static Vec2 ScreenSize();
    /// The outermost canvas on or above an object; null if there is none.
    static Canvas* RootOf(const SceneObject& object);

    void Describe(Fields& fields) override;

    bool IsRoot() const { return RootOf(GetObject()) == this; }
    /// Whether its root is a screen canvas.
    bool IsOnScreen() const { return RootOf(GetObject())->mode == CanvasMode::Screen; }
    /// Pixels per unit on the screen; 1 in the world.
    float ScaleFactor() const { return IsOnScreen() ? ScreenScale() : 1.0f; }
    /// Covers the screen, if it is the root of a screen canvas.
    void FitToScreen() const;
    /// How far, in the world, its clearance moves it as the view sees it: where it is drawn, less where it is.
    Vec3 ClearanceShift(const View& view) const;

    /// Only the root's counts.
    CanvasMode mode = CanvasMode::Screen;
    /// Higher is in front. It counts on a root, and on a nested canvas with `overrideSorting`.
    int sortOrder = 0;
    /// Lifts a nested canvas out of its place in the hierarchy and out of the masks above it.
    bool overrideSorting = false;
    /// In the world: turns with the main camera.
    bool faceCamera = false;
    /// In the world: shows even through what stands in front of it. It counts on a root, and on a nested canvas with
    /// `overrideSorting`.
    bool alwaysOnTop = false;
    /// In the world, so that bubbles at one place never cover each other: from 2 up it slides up or down the screen out
    /// of the way of the interface on the screen, of the canvases of a lower clearance, and of those of its own made
    /// before it, and into the screen when it sticks out of it; one that lies on the ground also out of the way of
    /// those on the ground with none. 1 holds its place and is kept clear of; 0 takes no part.
    int clearance = 0;
    /// Meant to lie over whatever is drawn before it, as a popup lies over the game. Nothing else may hide what is
    /// under it.
    bool covers = false;

    /// Pixels across and up the screen by which its clearance last had it drawn.
    Vec2 ShownShift() const { return m_shownShift; }

protected:
    void OnCreate() override;

private:
    friend class CanvasSystem;

    /// Where its clearance has it drawn, in pixels across and up the screen, and the real time of the last look.
    mutable Vec2 m_shownShift{0};
    mutable double m_clearedAt = -1;
    /// Where it was last drawn on the screen, in pixels.
    mutable Rect m_shownArea{};
};

/// Lets the graphics of the canvas on the same object take pointer input. A nested canvas needs its own.
class Raycaster : public Widget {};

/// Fades everything on and under its object, and switches its input.
class CanvasGroup : public Component {
public:
    /// False if any group on or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void Describe(Fields& fields) override;

    float alpha = 1;
    /// Whether controls respond.
    bool interactable = true;
    /// When false, pointers pass through to what is behind.
    bool blocksRaycasts = true;
};

/// Keeps its rectangle, a full-screen one's child, clear of notches and rounded corners.
class SafeArea : public Widget {
public:
    /// What the device hides at each side, in pixels.
    static inline Static<Margins> insets;

protected:
    void OnEnable() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit() const;
};

} // namespace Zorvik
