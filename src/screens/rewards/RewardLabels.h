#pragma once

#include "core/save/StoredRewardController.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class Text;

/// Whenever it is enabled, writes what a type of reward is worth: an amount, or the percentage that tools gain.
class RVTextUpdater : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    RewardType m_rewardType = RewardType::Soft;
    Ref<Text> m_text;
    std::string m_template = "x{0}";
};

/// Whenever it is enabled, writes how many minutes the tool buff lasts.
class RVToolTimerText : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Text> m_timerText;
};

} // namespace Zorvik
