/*
 * Puts a badge on the HUD when a buff starts and takes it away when the buff ends. The canvas
 * hears both events from the manager and keeps its badges by spot id, each made from the prefab of
 * its reward type. On every update a badge looks its id up in the manager and draws the time left;
 * StartTimer feeds the same drawing from a tween instead.
 */
#include "screens/rewards/BuffDisplays.h"

#include "core/utility/MathHelper.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/rewards/InteractableRVManager.h"
#include "ui/animation/GraphicColorAnimation.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

void BuffDisplay::Describe(Fields& fields) {
    fields.Required("m_rtvArray", m_rtvArray);
    fields.Required("gaugeImg", gaugeImg);
    fields.Required("timeText", timeText);
    fields.Required("m_shineRotAnim", m_shineRotAnim);
    fields.Required("m_shineColorAnim", m_shineColorAnim);
}

// SetVisible reads animators 0 and 1 by index, and at() throws on a shorter list.
void BuffDisplay::Check(ContentCheck& check) {
    if (m_rtvArray.size() != 2)
        check.Error("m_rtvArray needs two animators");
}

void BuffDisplay::Init(const std::string& id, RewardType type) {
    ShowShining();
    m_rvId = id;
    m_timeTotal = InteractableRVManager::Instance()->GetRewardConfig(type)->buffDuration;
}

void BuffDisplay::ShowShining() {
    SetVisible(true, false);
    m_shineRotAnim->SetRotLoopActive(true, true);
    m_shineColorAnim->PlayAnimation(GraphicColorAnimation::AnimationType::AlphaSinLoop);
}

void BuffDisplay::SetVisible(bool visible, bool instant, const Callback<>& onFinish) {
    // A spot whose buff has ended holds the full time again.
    if (!visible)
        m_rvId.clear();
    m_rtvArray.at(0)->SetVisible(visible, instant);
    // Only the second animator gets the callback, so that one hide can't report twice.
    m_rtvArray.at(1)->SetVisible(visible, instant, 0, visible ? nullptr : onFinish);
}

void BuffDisplay::OnUpdate() {
    // While the manager holds no controller under this id, the gauge and text keep their last
    // reading.
    if (const auto* controller = InteractableRVManager::Instance()->rewardControllerDictionary.Find(m_rvId))
        SetCurrentRemainingTime((*controller)->currentBuffDuration);
}

void BuffDisplay::SetCurrentRemainingTime(float seconds) {
    // With 120 seconds in total and 30 left, the gauge is a quarter full.
    gaugeImg->fillAmount = InverseLerp(0, m_timeTotal, seconds);
    // Rounding up shows 29.2 seconds as 30, so 0 appears only when the time is really over. The
    // text is rebuilt only when the whole second changes, and the starting value of -1 makes the
    // first call write it.
    const float whole = std::ceil(seconds);
    if (std::exchange(m_shownSeconds, whole) != whole)
        timeText->SetText(MathHelper::TimeDisplay(whole));
}

void BuffDisplay::StartTimer(float totalDuration) {
    ShowShining();
    // An earlier countdown has to go first, or it would keep writing its own time and hide the
    // badge when it completed.
    m_timeTween.Kill();
    m_timeTotal = totalDuration;
    SetCurrentRemainingTime(totalDuration);
    const auto show = [this](float seconds) { SetCurrentRemainingTime(seconds); };
    // The value falls from the total to 0 over that same number of seconds. With linear easing it
    // is therefore the time left itself.
    m_timeTween = Tween::Value(this, totalDuration, 0.0f, totalDuration, show)
                      .SetEase(Ease::Linear)
                      .OnComplete({this, [this] { SetVisible(false, false); }});
}

void ToolBuffDisplay::Describe(Fields& fields) {
    BuffDisplay::Describe(fields);
    fields.Required("multiplierText", multiplierText);
    fields("iconImg", iconImg);
}

void ToolBuffDisplay::Init(const std::string& id, RewardType type) {
    BuffDisplay::Init(id, type);
    const float multiplier = InteractableRVManager::Instance()->toolDamageRewardConfig.damageMultiplier;
    multiplierText->SetText("x" + MathHelper::FormatNumber(multiplier, "0.#####"));
}

void RewardBuffTopCanvas::Describe(Fields& fields) {
    AUITopCanvas::Describe(fields);
    fields.Required("m_buffDisplayprefab", m_buffDisplayprefab);
    fields.Required("m_buffDisplayContainer", m_buffDisplayContainer);
}

void RewardBuffTopCanvas::OnCreate() {
    InteractableRVManager::onRewardBuffStart.Add(this, &RewardBuffTopCanvas::AddDisplay);
    InteractableRVManager::onRewardBuffEnd.Add(this, &RewardBuffTopCanvas::RemoveDisplay);
}

void RewardBuffTopCanvas::AddDisplay(const std::string& id, RewardType type) {
    // A repeated start keeps the badge already there, which reads its time from the controller
    // anyway.
    if (m_currentBuffDisplayDictionnary.Contains(id))
        return;
    const Ref<BuffDisplay> badge = Instantiate(m_buffDisplayprefab.At(type), m_buffDisplayContainer);
    badge->Init(id, type);
    m_currentBuffDisplayDictionnary.Add(id, badge);
}

void RewardBuffTopCanvas::RemoveDisplay(const std::string& id) {
    // The badge leaves the dictionary at once but is destroyed only after its hide animation. A
    // buff that starts again under the same id meanwhile gets a new badge.
    if (const Ref<BuffDisplay> badge = m_currentBuffDisplayDictionnary.ValueOr(id))
        badge->SetVisible(false, false, {badge, [badge] { badge->DestroyObject(); }});
    m_currentBuffDisplayDictionnary.Remove(id);
}

} // namespace Zorvik
