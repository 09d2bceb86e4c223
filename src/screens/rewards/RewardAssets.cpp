/*
 * Looks up a currency reward's name, sprites and model by its currency type, and gives the reward
 * either as a flight across the UI or straight into the saved data.
 */
#include "screens/rewards/RewardAssets.h"

#include "core/economy/Currency.h"
#include "core/economy/CurrencyModel.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/ui/Sprite.h"
#include "ui/flying/UIFlyToTargetManager.h"

namespace Zorvik {

void ARewardAsset::Describe(Fields& fields) {
    fields("m_id", m_id);
    fields("m_probability", m_probability).InRange(0, 1);
}

void CurrencyReward::Describe(Fields& fields) {
    ARewardAsset::Describe(fields);
    fields.Required("m_currency", m_currency);
    fields("m_amount", m_amount).InRange(0, 1e12);
}

std::string CurrencyReward::GetDisplayName() const {
    return fmt::format("{0} {1}", m_amount, Currency::Of(m_currency).name);
}

Ref<Sprite> CurrencyReward::GetDisplaySprite() const {
    return Currency::Of(m_currency).icon;
}

Ref<Sprite> CurrencyReward::GetDisplaySpriteOutline() const {
    return Currency::Of(m_currency).outline;
}

Ref<CurrencyModel> CurrencyReward::GetModel() const {
    return Currency::Of(m_currency).model;
}

// With an origin, amount and callback both go to the flight manager, and the early return keeps
// the direct path from adding the amount as well. Without one, the currency is added before the
// callback runs, so whoever listens can already count on the new balance.
void CurrencyReward::GiveReward(const Callback<>& onRewardReceived, const Ref<Transform>& originTfm) const {
    if (originTfm) {
        UIFlyToTargetManager::Instance()->Spawn(originTfm, m_currency, m_amount, {.onLastArrived = onRewardReceived});
        return;
    }
    GameDatas::current().AddCurrency(m_currency, m_amount, FeedbackFlags::Everything);
    onRewardReceived();
}

void EmptyReward::Describe(Fields& fields) {
    ARewardAsset::Describe(fields);
    fields("m_displayedSprite", m_displayedSprite);
    fields("m_displayedSpriteOutline", m_displayedSpriteOutline);
}

} // namespace Zorvik
