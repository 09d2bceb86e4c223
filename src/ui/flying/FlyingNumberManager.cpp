/*
 * Serves requests for floating numbers from a pool that grows on demand and is not shrunk here.
 * ShowNumber finds the merge key, Prepare picks a number and hands it the current config, and the
 * icon or key is set before the animation starts. The pool listens for finished numbers to learn
 * when stacking may begin again from the bottom.
 */
#include "ui/flying/FlyingNumberManager.h"

#include "core/economy/Currency.h"
#include "engine/Essentials.h"
#include "engine/ui/Sprite.h"
#include "ui/flying/FlyingNumber.h"

namespace Zorvik {

namespace {

// Numbers that are fading out do not count, so they neither raise the stack nor keep it from
// resetting.
bool IsShowingOrIdle(const Ref<FlyingNumber>& number) {
    const FlyingNumber::NumberState state = number->CurrentState();
    return state == FlyingNumber::NumberState::Showing || state == FlyingNumber::NumberState::Idle;
}

} // namespace

void FlyingNumberManager::Describe(Fields& fields) {
    fields("config", config);
    fields("m_uiFlyingNumberTemplate", m_uiFlyingNumberTemplate);
    fields("m_flyingNumberTemplate", m_flyingNumberTemplate);
    fields.Required("m_flyingNumberParent", m_flyingNumberParent);
}

void FlyingNumberManager::ShowNumber(float value, CurrencyType currency, bool blink, bool playPS) {
    const Currency& asset = Currency::Of(currency);
    ShowNumber(value, asset.outline, asset.icon, blink, playPS);
}

void FlyingNumberManager::ShowNumber(float value, const Ref<Sprite>& outline, const Ref<Sprite>& icon, bool blink,
                                     bool playPS) {
    // The key is needed before a number is chosen, since a number showing the same icon may take
    // the gain.
    FlyingNumber& number = Prepare(FlyingNumber::MergeIndexOf(icon));
    number.SetIconAndMergeIndex(outline, icon);
    InstanceDoAnimation(number, value, blink, playPS);
}

void FlyingNumberManager::ShowNumber(float value, int mergeIndex, bool blink, bool playPS) {
    FlyingNumber& number = Prepare(mergeIndex);
    number.DisableIconAndSetMergeIndex(mergeIndex);
    InstanceDoAnimation(number, value, blink, playPS);
}

int FlyingNumberManager::PlayingCount() const {
    return int(std::ranges::count_if(m_flyingNumberList, &FlyingNumber::isPlaying));
}

int FlyingNumberManager::ShowOrIdleCount() const {
    return int(std::ranges::count_if(m_flyingNumberList, IsShowingOrIdle));
}

FlyingNumber& FlyingNumberManager::Prepare(int mergeIndex) {
    // Done before a number is picked, so that the one about to be used is not hidden by its own
    // request.
    TryHidingVisible();
    // The pool's list holds the number, so the reference stays valid after the returned Ref is
    // gone.
    FlyingNumber& number = *GetNumberInstance(mergeIndex);
    // Copied on every request, so a number that is merged into also goes on with the newest
    // settings.
    number.config = config;
    return number;
}

void FlyingNumberManager::TryHidingVisible() {
    if (!config.hideLastWhenSpawningNew)
        return;
    for (const Ref<FlyingNumber>& number : m_flyingNumberList) {
        if (IsShowingOrIdle(number))
            number->SkipAndHide();
    }
}

Ref<FlyingNumber> FlyingNumberManager::GetNumberInstance(int mergeIndex) {
    // Searches backwards, so of several matches the one latest in the list takes the gain. With
    // merging off the loop never runs.
    for (size_t i = m_flyingNumberList.size(); config.mergeVisibleNumbers && i-- > 0;) {
        if (m_flyingNumberList[i]->isMergable && m_flyingNumberList[i]->MergeIndex() == mergeIndex)
            return m_flyingNumberList[i];
    }
    for (const Ref<FlyingNumber>& number : m_flyingNumberList) {
        if (!number->isPlaying)
            return number;
    }
    const Ref<FlyingNumber> original =
        m_uiFlyingNumberTemplate ? Ref<FlyingNumber>(m_uiFlyingNumberTemplate) : m_flyingNumberTemplate;
    const Ref<FlyingNumber> number = Instantiate(original, m_flyingNumberParent);
    // Added once, when the number is created; adding it on reuse would call the listener several
    // times per finish.
    number->onFinished.Add(this, &FlyingNumberManager::OnInstanceFinished);
    return m_flyingNumberList.emplace_back(number);
}

void FlyingNumberManager::InstanceDoAnimation(FlyingNumber& instance, float value, bool blink, bool playPS) {
    // Counted before the animation starts, so a fresh number does not count itself. With a step of
    // 0.2, three overlapping numbers stand at 0, 0.2 and 0.4, up to the configured maximum.
    if (config.yAddedOffsetOnOverLap > 0 && ShowOrIdleCount() > 0)
        m_currentOverlapOffset =
            std::min(m_currentOverlapOffset + config.yAddedOffsetOnOverLap, config.yOffsetOnOverLapMax);
    instance.DoAnimation(value, m_currentOverlapOffset, blink, playPS);
}

void FlyingNumberManager::OnInstanceFinished() {
    // The finished number is already Hidden here, so the last one to go brings the stack back to
    // 0.
    if (ShowOrIdleCount() == 0)
        m_currentOverlapOffset = 0;
}

} // namespace Zorvik
