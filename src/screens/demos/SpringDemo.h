/*
 * Holds the two sets of springs, the poses they move between and the widgets that control them.
 * OnCreate isn't overridden, so the base class still opens the HUD, and the demo's own setup waits
 * for OnStart.
 */
#pragma once

#include "core/utility/Spring.h"
#include "screens/demos/DemoScenes.h"

#include <array>

namespace Zorvik {

class Slider;
class Text;

/// The two families of springs side by side, with the same stiffness and damping: A is fast, and B exact.
class SpringDemo final : public ADemoScene {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    // Each spring as its base type, in the order position, scale, rotation, first for A and then
    // for B.
    std::array<Vector3Spring*, 6> Springs();
    void Toggle(bool position, bool scale, bool rotation);
    void SetTargets();
    void UpdateValues();

    Ref<Slider> freqSlider;
    Ref<Slider> dampSlider;
    Ref<Text> freqValTxt;
    Ref<Text> dampValTxt;
    Ref<Transform> objectA;
    Ref<Transform> objectB;
    Vec3 originPosA;
    Vec3 targetPosA;
    Vec3 originPosB;
    Vec3 targetPosB;
    Vec3 originScale{1};
    Vec3 targetScale{1.5f};
    Vec3 originalRot{0, 45, 0};
    Vec3 targetRot;
    Ref<ZorvikButton> btn;
    Ref<ZorvikButton> scaleBtn;
    Ref<ZorvikButton> rotBtn;
    Ref<ZorvikButton> allBtn;

    Vector3Spring ASpring;
    Vector3Spring ASpringScale;
    Vector3Spring ASpringRot;
    AdvancedVector3Spring BSpring;
    AdvancedVector3Spring BSpringScale;
    AdvancedVector3Spring BSpringRot;
    // Whether each property heads for its target pose; false means the origin. They tell where the
    // springs are going, not where they are.
    bool coming = false;
    bool big = false;
    bool rotated = false;
};

} // namespace Zorvik
