/*
 * Drives two objects with six springs, so that both kinds can be compared under the same settings.
 * The buttons flip three flags, SetTargets turns the flags into spring targets, and OnUpdate moves
 * the springs and copies their values to the objects. The sliders feed one frequency and one
 * damping to all six through UpdateValues.
 */
#include "screens/demos/SpringDemo.h"

#include "core/utility/MathHelper.h"
#include "engine/Essentials.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {

void SpringDemo::Describe(Fields& fields) {
    fields.Required("freqSlider", freqSlider);
    fields.Required("dampSlider", dampSlider);
    fields.Required("freqValTxt", freqValTxt);
    fields.Required("dampValTxt", dampValTxt);
    fields.Required("objectA", objectA);
    fields.Required("objectB", objectB);
    fields.Required("btn", btn);
    fields.Required("scaleBtn", scaleBtn);
    fields.Required("rotBtn", rotBtn);
    fields.Required("allBtn", allBtn);
    fields("originPosA", originPosA);
    fields("targetPosA", targetPosA);
    fields("originPosB", originPosB);
    fields("targetPosB", targetPosB);
    fields("originScale", originScale);
    fields("targetScale", targetScale);
    fields("originalRot", originalRot);
    fields("targetRot", targetRot);
}

void SpringDemo::OnStart() {
    btn->onClick.Add(this, [this] { Toggle(true, false, false); });
    scaleBtn->onClick.Add(this, [this] { Toggle(false, true, false); });
    rotBtn->onClick.Add(this, [this] { Toggle(false, false, true); });
    allBtn->onClick.Add(this, [this] { Toggle(true, true, true); });
    freqSlider->onValueChanged.Add(this, &SpringDemo::UpdateValues);
    dampSlider->onValueChanged.Add(this, &SpringDemo::UpdateValues);
    // The springs get their targets, frequency and damping before they are reset, and the sliders'
    // texts are filled without waiting for a first change.
    SetTargets();
    UpdateValues();
    for (Vector3Spring* spring : Springs())
        spring->Reset();
}

void SpringDemo::OnUpdate() {
    // All springs advance before any value is read, so A and B show the same moment.
    for (Vector3Spring* spring : Springs())
        spring->Update(Time::Delta());
    objectA->SetPosition(ASpring.value);
    objectA->SetLocalScale(ASpringScale.value);
    objectA->SetLocalEuler(ASpringRot.value);
    objectB->SetPosition(BSpring.value);
    objectB->SetLocalScale(BSpringScale.value);
    objectB->SetLocalEuler(BSpringRot.value);
}

std::array<Vector3Spring*, 6> SpringDemo::Springs() {
    // The pointers lead to members of this object, so a change made through them acts on the real
    // springs. A new spring must be listed here to be updated, tuned and reset.
    return {&ASpring, &ASpringScale, &ASpringRot, &BSpring, &BSpringScale, &BSpringRot};
}

void SpringDemo::Toggle(bool position, bool scale, bool rotation) {
    // The exclusive or flips a flag when its argument is true and leaves it alone otherwise. After
    // the position button alone, the button for all gives coming = false, big = true and rotated =
    // true: it inverts each state rather than aligning them.
    coming ^= position;
    big ^= scale;
    rotated ^= rotation;
    SetTargets();
}

void SpringDemo::SetTargets() {
    ASpring.target = coming ? targetPosA : originPosA;
    BSpring.target = coming ? targetPosB : originPosB;
    // A and B share targets for scale and rotation, but have their own positions.
    ASpringScale.target = BSpringScale.target = big ? targetScale : originScale;
    ASpringRot.target = BSpringRot.target = rotated ? targetRot : originalRot;
}

void SpringDemo::UpdateValues() {
    const float freq = freqSlider->Value();
    const float damp = dampSlider->Value();
    freqValTxt->SetText(MathHelper::FormatNumber(freq, "0.00"));
    dampValTxt->SetText(MathHelper::FormatNumber(damp, "0.00"));
    for (Vector3Spring* spring : Springs()) {
        spring->SetAngularFreq(freq);
        spring->SetDamp(damp);
    }
}

} // namespace Zorvik
