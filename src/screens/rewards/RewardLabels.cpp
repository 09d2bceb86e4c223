/*
 * Fills two kinds of label from the reward settings each time they are enabled, so switching a
 * label off and on again refreshes it.
 */
#include "screens/rewards/RewardLabels.h"

#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "services/rewards/InteractableRVManager.h"

namespace Zorvik {
namespace {

constexpr std::string_view kValueMark = "{0}";
constexpr float kSecondsPerMinute = 60;

std::string WorthOf(const InteractableRVManager& rewards, RewardType type) {
    // A type with a currency config gives its amount. Every other type gives the tools' gain in
    // percent: a multiplier of 1.5 becomes 150 less 100, so 50.
    if (const auto* paid = rewards.GetRewardConfig<CurrencyRewardConfig>(type))
        return std::to_string(paid->GetReward());
    return std::to_string(RoundToInt(rewards.toolDamageRewardConfig.damageMultiplier * 100 - 100));
}

} // namespace

void RVTextUpdater::Describe(Fields& fields) {
    fields("m_rewardType", m_rewardType);
    fields.Required("m_text", m_text);
    fields("m_template", m_template);
}

void RVTextUpdater::OnEnable() {
    const Ref<InteractableRVManager> rewards = InteractableRVManager::Instance();
    if (!rewards)
        return;
    // The mark is replaced in a copy, because the template needs it again at the next enable. Only
    // the first mark is filled in; a template without one is shown as it is.
    std::string text = m_template;
    if (const size_t mark = text.find(kValueMark); mark != std::string::npos)
        text.replace(mark, kValueMark.size(), WorthOf(*rewards, m_rewardType));
    m_text->SetText(text);
}

void RVToolTimerText::Describe(Fields& fields) {
    fields.Required("m_timerText", m_timerText);
}

void RVToolTimerText::OnEnable() {
    if (const Ref<InteractableRVManager> rewards = InteractableRVManager::Instance()) {
        // Rounded to whole minutes: 100 seconds read as 2 MIN.
        const int minutes = RoundToInt(rewards->toolDamageRewardConfig.buffDuration / kSecondsPerMinute);
        m_timerText->SetText(fmt::format("{} MIN", minutes));
    }
}

} // namespace Zorvik
