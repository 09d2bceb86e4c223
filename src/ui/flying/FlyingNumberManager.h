#pragma once

#include "ui/flying/FlyingNumberConfig.h"

namespace Zorvik {

class FlyingNumber;
class Sprite;
class UIFlyingNumber;
enum class CurrencyType;

/// A pool of floating numbers. Quick gains of one kind merge, and numbers that overlap stack upward.
class FlyingNumberManager : public Component {
public:
    using FlyingNumberConfig = Zorvik::FlyingNumberConfig;

    void Describe(Fields& fields) override;

    void ShowNumber(float value, CurrencyType currency, bool blink = false, bool playPS = false);
    void ShowNumber(float value, const Ref<Sprite>& outline, const Ref<Sprite>& icon, bool blink = false,
                    bool playPS = false);
    /// These two show no icon.
    void ShowNumber(float value, int mergeIndex, bool blink, bool playPS);
    void ShowNumber(float value, bool blink = false, bool playPS = false) { ShowNumber(value, 0, blink, playPS); }

    int PlayingCount() const;
    int ShowOrIdleCount() const;

    /// The owner may replace it before each request.
    FlyingNumberConfig config;

private:
    FlyingNumber& Prepare(int mergeIndex);
    void TryHidingVisible();
    Ref<FlyingNumber> GetNumberInstance(int mergeIndex);
    void InstanceDoAnimation(FlyingNumber& instance, float value, bool blink, bool playPS);
    void OnInstanceFinished();

    /// Used in place of the world template when it is set.
    Ref<UIFlyingNumber> m_uiFlyingNumberTemplate;
    Ref<FlyingNumber> m_flyingNumberTemplate;
    Ref<Transform> m_flyingNumberParent;

    std::vector<Ref<FlyingNumber>> m_flyingNumberList;
    float m_currentOverlapOffset = 0;
};

} // namespace Zorvik
