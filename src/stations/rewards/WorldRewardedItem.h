#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "services/ads/AdResults.h"

#include <optional>

namespace Zorvik {

class ARectTransformVisibility;
class AUpgradeAsset;
class ParticleSystem;
class RectTransformAnimation;
class ZorvikButton;

/// A bonus that lies in the world. It shows a video button while the player stands at it, pays once, and leaves.
class WorldRewardedItem : public Component {
public:
    enum class ItemType { CurrencyGain, UpgradeGain, CustomAction };

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Puts it on offer afresh, for that many real seconds; 0 or less is for good.
    virtual void Init(std::optional<float> lifeTime = {});
    /// Also shows it on the button.
    virtual void SetCurrencyValue(uint64_t value, CurrencyType type);

    Event<uint64_t> onRewardValidatedAction;

protected:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    virtual void OnClickBtn();
    virtual void OnRewardedVideo(RewardedVideoEvent result);
    virtual void OnRVValidated();
    virtual Routine LifeTimeCR();
    virtual void TryHideItem(bool itemGet);
    virtual Routine HideItemCR(bool itemGet);

private:
    bool HasNothingToGive() const;
    void ScaleGraphics(Vec3 scale);

    Ref<ZorvikButton> m_btn;
    float m_lifeTime = -1;
    Ref<Collider> m_collider;
    Ref<Transform> m_graphicsParent;
    std::string m_OnRewardedVideoString = "WorldBonus_RV";
    Ref<ARectTransformVisibility> m_mainRtv;
    Ref<RectTransformAnimation> m_onRVValidatedRectAnimation;
    Ref<ParticleSystem> m_loopPS;
    Curve m_loopBounceCurve;
    Ref<ParticleSystem> m_onRVValidatedPS;
    uint64_t m_valueGain = 10;
    ItemType m_type = ItemType::CurrencyGain;
    CurrencyType m_currencyType = CurrencyType::AnyMoney;
    Ref<AUpgradeAsset> m_upgradeAsset;

    bool m_canClick = false;
    bool m_isLeaving = false;
    float m_currentLifeTime = -1;
    RoutineHandle m_lifeTimeRoutine;
    Tween m_scaleTween;
    Vec3 m_baseScale{1};
};

} // namespace Zorvik
