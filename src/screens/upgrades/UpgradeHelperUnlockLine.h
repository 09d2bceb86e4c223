#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class ARectTransformVisibility;
class AUpgradeAsset;
class HelperUpgrade;
class RectTransform;
class RectTransformAnimation;
class Text;
class UnlockableSavedInfos;
class UpgradeDisplay;
class ZorvikButton;

/// One helper in the upgrade popup, with a face for each state of its record: not offered, for hire, and hired.
class UpgradeHelperUnlockLine : public Component {
public:
    void Describe(Fields& fields) override;

    /// Gives the helper a record with its price, unless the save has one.
    void SetupLinkedSavedInfos(const AUpgradeAsset& upgradeAsset) const;
    /// Shows the face of the record's state.
    void UpdateFace();
    void UpdateHireBtn();
    void UpdateHireBtnCurrency();
    /// Brings the offer in or takes it away; a duration of 0 is at once.
    void SetLockedRTV(bool visible, float duration, const Callback<>& onFinished = {});

    Ref<UpgradeDisplay> Display() const { return m_upgradeDisplay; }
    Ref<HelperUpgrade> UpgradeAsset() const;
    const std::string& Key() const;
    bool HasSavedInfo() const;
    /// Adds an empty record if the save has none.
    UnlockableSavedInfos& UnlockableSavedInfo() const;
    bool IsAvailableInCurrentWorld() const;

    /// False when a hire starts, and true when its animation ends.
    static inline StaticEvent<bool> onSetCanClickAction;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateFace(); }

private:
    void OnCurrencyChanged(CurrencyType type);
    void OnClickHire();
    Routine HireCR();

    Ref<UpgradeDisplay> m_upgradeDisplay;
    Ref<SceneObject> m_noneGO;
    Ref<SceneObject> m_lockedGO;
    Ref<SceneObject> m_unlockedGO;
    std::vector<Ref<SceneObject>> m_nonCashierGO;
    Ref<Text> m_cashierText;
    Ref<ARectTransformVisibility> m_lockedRtv;
    Ref<RectTransform> m_lockedMaskRectTfm;
    Ref<RectTransform> m_lockedChildRectTfm;
    float m_revealUnlockedDuration = 0.5f;
    std::vector<Ref<RectTransformAnimation>> m_bounceAnimationArray;
    Ref<ZorvikButton> m_hireBtn;
};

} // namespace Zorvik
