/*
 * Declares animators whose poses are kept in a public list and picked by index or by visibility.
 * The shared base does the picking and needs just two answers from a subclass: how many poses
 * there are and whether a given one is visible. One subclass switches each property on or off per
 * pose, while the other applies a fixed set.
 */
#pragma once

#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

/// An animator with a list of poses. Showing or hiding plays the first pose of that kind.
class AMultiPoseRTV : public ARectTransformVisibility {
public:
    using ARectTransformVisibility::SetPosIndex;
    using ARectTransformVisibility::SetVisible;

    // An override hides the base overloads of the same name, so the using lines above keep the
    // ones with a bool `instant` callable.
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinishedAction = {}) override;
    void SetPosIndex(int posIndex, std::optional<float> duration = {}, float delay = 0,
                     const Callback<>& onFinishedAction = {}) override;

protected:
    // Valid indices for IsPoseVisible run from 0 to one less than this.
    virtual int PoseCount() const = 0;
};

/// Each pose says which properties of the rectangle it moves.
class CompleteRTV : public AMultiPoseRTV {
public:
    // A value counts only while the animate flag before it is on.
    struct RectTfmSnapInfo {
        static constexpr std::nullopt_t None = std::nullopt;
        static RectTfmSnapInfo DefaultHidden();
        static RectTfmSnapInfo DefaultVisible();
        void Describe(Fields& fields);

        std::string stateName;
        bool isVisible = false;
        bool animateAnchorPos = true;
        Vec2 anchoredPosition;
        bool animateAlpha = false;
        float alpha = 0;
        bool animateAnchors = false;
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        bool animateScale = false;
        Vec3 scale{1};
        bool animateSizeDelta = false;
        Vec2 sizeDelta{100};
        bool animatePivot = false;
        Vec2 pivot{0.5f};
        bool animateRotation = false;
        /// Euler degrees, in the world.
        Vec3 rotation;
        bool animatePosition = false;
        // Local to the parent, unlike the rotation.
        Vec3 position;
    };

    void Describe(Fields& fields) override;

    // One pose of each kind, so that SetVisible finds a match both ways.
    std::vector<RectTfmSnapInfo> posesArray{RectTfmSnapInfo::DefaultHidden(), RectTfmSnapInfo::DefaultVisible()};

private:
    int PoseCount() const override { return int(posesArray.size()); }
    bool IsPoseVisible(int index) const override { return posesArray.at(index).isVisible; }
    void ApplyPose(const PoseChange& change) override;
};

/// Each pose is a place, anchors, a scale and an alpha.
class MoveFadeScaleAnchorRTV : public AMultiPoseRTV {
public:
    struct PoseInfo {
        static constexpr std::nullopt_t None = std::nullopt;
        static PoseInfo Default() { return {}; }
        void Describe(Fields& fields);

        std::string stateName = "Default";
        // A list of default poses has no hidden one, so SetVisible(false) needs a pose with this
        // turned off.
        bool isVisible = true;
        Vec2 anchoredPosition;
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        float scale = 1;
        float alpha = 1;
    };

    void Describe(Fields& fields) override;

    // Starts empty, and has to be filled before any pose can be played.
    std::vector<PoseInfo> posesArray;

private:
    int PoseCount() const override { return int(posesArray.size()); }
    bool IsPoseVisible(int index) const override { return posesArray.at(index).isVisible; }
    void ApplyPose(const PoseChange& change) override;
};

} // namespace Zorvik
