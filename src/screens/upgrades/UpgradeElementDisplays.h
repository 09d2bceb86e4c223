#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class AUpgradeAsset;
class Image;
class ParticleSystem;
class RectTransformAnimation;
class Text;

/// Shows one aspect of an upgrade, for the UpgradeDisplay that lists it.
class AUpgradeElementDisplay : public Component {
public:
    virtual void Init(const Ref<AUpgradeAsset>& upgradeAsset);
    virtual void UpdateDisplay(bool /*instant*/) {}
    virtual void OnUpgradeDone() {}
    virtual void OnMaxedOut() {}

protected:
    Ref<AUpgradeAsset> m_upgradeAsset;
};

/// An element that refreshes and, if it has an animation, gives a punch when a level is bought.
class APunchedUpgradeDisplay : public AUpgradeElementDisplay {
public:
    void Describe(Fields& fields) override;
    void OnUpgradeDone() override;

private:
    Ref<RectTransformAnimation> m_rectAnimation;
};

/// The upgrade's picture.
class UpgradeIconDisplay : public APunchedUpgradeDisplay {
public:
    void Describe(Fields& fields) override;
    void UpdateDisplay(bool instant) override;
    void OnUpgradeDone() override;

private:
    Ref<Image> m_outlineImg;
    Ref<Image> m_iconImg;
    Ref<ParticleSystem> m_particleSystem;
};

/// The upgrade's name.
class UpgradeTitleDisplay : public APunchedUpgradeDisplay {
public:
    void Describe(Fields& fields) override;
    void UpdateDisplay(bool instant) override;

private:
    Ref<Text> m_text;
};

/// The level reached: "Lv3".
class UpgradeLevelDisplay : public APunchedUpgradeDisplay {
public:
    void Describe(Fields& fields) override;
    void UpdateDisplay(bool instant) override;

private:
    Ref<Text> m_text;
    bool m_displayCurrentLvlPlusOne = true;
    std::string m_prefix = "Lv";
    std::string m_suffix;
    bool m_hiddenAtZero = false;
};

/// The present value and, until the last level, an arrow to the next.
class UpgradeStatsDisplay : public APunchedUpgradeDisplay {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;
    void UpdateDisplay(bool instant) override;

private:
    Ref<Text> m_currentText;
    Ref<SceneObject> m_arrowGo;
    Ref<Text> m_nextText;
    bool m_showNextValue = true;
};

/// A helper's present walking speed.
class UpgradeStatsMoveSpeedDisplay : public APunchedUpgradeDisplay {
public:
    void Describe(Fields& fields) override;
    void UpdateDisplay(bool instant) override;

private:
    Ref<Text> m_currentText;
    /// Left as they are authored.
    Ref<SceneObject> m_arrowGO;
    Ref<Text> m_nextText;
};

/// What a helper gathers, and what becomes of it.
class UpgradeHelperDescriptionDisplay : public AUpgradeElementDisplay {
public:
    void Describe(Fields& fields) override;
    void UpdateDisplay(bool instant) override;

private:
    Ref<Text> m_harvestDescTxt;
    Ref<Text> m_transformDescTxt;
};

} // namespace Zorvik
