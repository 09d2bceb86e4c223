/*
 * Builds cheat buttons from a prefab and keeps a transform spinning as a benchmark. The spin
 * starts in OnStart and has to be ended in OnDestroy.
 */
#include "screens/debug/DebugScreens.h"

#include "core/economy/Currency.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "ui/buttons/ZorvikButton.h"

namespace Zorvik {
namespace {

constexpr uint64_t kCheatMoney = 500;
constexpr float kFullTurn = 360;

} // namespace

void CheatMenuTopCanvas::Describe(Fields& fields) {
    AUITopCanvas::Describe(fields);
    fields("m_viewTfm", m_viewTfm);
    fields("m_cheatBtnPrefab", m_cheatBtnPrefab);
}

void CheatMenuTopCanvas::InitContent() {
    // The currency is looked up at the click, so the money belongs to the world being played then.
    // The title is separate text and must be changed along with kCheatMoney.
    AddCheatBtn("+500$", {this, [] { GameDatas::current().AddCurrency(Currency::CurrentWorldMoney(), kCheatMoney); }});
}

void CheatMenuTopCanvas::AddCheatBtn(std::string_view title, const Callback<>& onClickAction) const {
    const Ref<ZorvikButton> button = Instantiate(m_cheatBtnPrefab, m_viewTfm);
    button->SetTitleText(title);
    button->onClick.Add(onClickAction);
}

void RotateBenchmark::Describe(Fields& fields) {
    fields.Required("m_rotateTFM", m_rotateTFM);
    fields("m_rotationTime", m_rotationTime);
    fields("m_xAxis", m_xAxis);
    fields("m_yAxis", m_yAxis);
    fields("m_zAxis", m_zAxis);
}

void RotateBenchmark::OnStart() {
    m_rotateEuler = glm::mod(m_rotateTFM->LocalEuler(), kFullTurn);
    // Each flag counts as 0 or 1, so the y axis alone gives (0, 360, 0). A whole turn ends where
    // it began, and linear easing keeps the speed even across loops.
    Tween::LocalRotateBy(m_rotateTFM, Vec3(m_xAxis, m_yAxis, m_zAxis) * kFullTurn, m_rotationTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kEndless);
}

void RotateBenchmark::OnDestroy() {
    // The endless tween never finishes by itself, and its target may be another object that
    // outlives this component.
    Tween::KillAll(m_rotateTFM);
}

} // namespace Zorvik
