#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class ARectTransformVisibility;
class Image;
class MultiCurrencyDisplay;
class ParticleSystem;
class RectTransformAnimation;
class Sprite;
class Text;
class ZorvikButton;

/// The forge's offer: the price of the next tool level, and the button that pays it.
class UpgradeBubble : public Component {
public:
    void Describe(Fields& fields) override;

    // These five do nothing while `canInteractWithPlayer` is off.
    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinished = {}) const;
    void SetInfo(const SharedCosts& required, std::string_view powerText, std::string_view levelText,
                 std::string btnText, const Ref<Sprite>& icon = {}, const Ref<Sprite>& outlineIcon = {});
    void UpdateCurrencies(const SharedCosts& required);
    /// Holds the price against the balances again.
    void UpdateCurrencies() const;
    void SetIcons(const Ref<Sprite>& icon, const Ref<Sprite>& outlineIcon) const;

    /// Shows the level and the price that the record holds.
    void UpdateInfoFromData();
    /// Ignored while an upgrade is under way, and at the last level.
    void OnClickUpgrade();
    /// Shows made-up values, for trying out the layout.
    void Test();

    uint64_t LevelMax() const { return m_messagePerLevelArray.size(); }
    bool IsMaxedOut() const { return currentLevel + 1 >= LevelMax(); }
    std::string EnoughPrefix() const;
    std::string NotEnoughPrefix() const;
    const Ref<Text>& PowerTxt() const { return m_powerText; }
    void SetPowerTxt(const Ref<Text>& text) { m_powerText = text; }
    const Ref<Text>& LevelTxt() const { return m_levelText; }
    void SetLevelTxt(const Ref<Text>& text) { m_levelText = text; }

    /// The button has paid for that level of that key.
    static inline StaticEvent<const std::string&, uint64_t> onUpgradeDoneAction;
    static inline StaticEvent<uint64_t> onToolLevelChanged;
    /// It can be used again after an upgrade that was not instant.
    Event<> onHideAfterUpgradeFinishedAction;

    /// Off during an upgrade that is not instant.
    bool canInteractWithPlayer = true;
    /// As last read from the record.
    uint64_t currentLevel = 0;

protected:
    void OnCreate() override;

private:
    void OnCurrencyChanged(CurrencyType type) const;
    void Pay() const;
    Routine Upgrade();
    void ShowMaxedSign() const;

    Ref<ARectTransformVisibility> m_rtv;
    Ref<Text> m_powerText;
    Ref<Text> m_levelText;
    Ref<RectTransformAnimation> m_iconAnimation;
    Ref<Image> m_iconOutlineImg;
    Ref<Image> m_iconImg;
    Ref<SceneObject> m_pickaxeGO;
    Ref<ParticleSystem> m_onUpgradePS;
    Ref<MultiCurrencyDisplay> m_multiCurrencyDisplay;
    Color m_enoughColor;
    Color m_notEnoughColor;
    Ref<ZorvikButton> m_upgradeBtn;
    /// The power text of each level from 1, and one more: the last level is one less than its length.
    std::vector<std::string> m_messagePerLevelArray;
    /// If not, the bubble goes away for a moment after each upgrade.
    bool m_setInfoInstantOnUpgrade = true;
    Ref<ARectTransformVisibility> m_maxedRtv;
    Ref<RectTransformAnimation> m_maxedIconAnimation;
    Ref<ParticleSystem> m_maxedOnUpgradePS;

    SharedCosts m_requiredCurrencies;
    RoutineHandle m_upgradeRoutine;
};

} // namespace Zorvik
