#pragma once

#include "core/economy/CurrencyType.h"
#include "core/settings/GameAssets.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class Image;
class RectTransformAnimation;

/// Floats over a station, with the icon of the good that it needs or of the job to be done there.
class RequirementBubble : public Component {
public:
    using InteractionType = GameAssets::InteractionAsset::InteractionType;

    void Describe(Fields& fields) override;

    /// Needs the animator.
    void SetVisible(bool visible);
    bool IsVisible() const;
    void SetBounceLoop(bool active);

    /// A new need always ends with the bubble shown. The need that it already has does nothing, even while hidden.
    void ChangeIcon(CurrencyType type);
    void ChangeIcon(InteractionType interactionType);
    /// A bubble that shows hides first. The newest request wins.
    void ChangeIcon(Ref<Sprite> icon, Ref<Sprite> outline, bool setVisibleAfter);
    Ref<Sprite> IconSprite() const;

private:
    Routine HideThenChange(Ref<Sprite> icon, Ref<Sprite> outline, bool setVisibleAfter);
    void SetSprites(const Ref<Sprite>& icon, const Ref<Sprite>& outline);

    /// Without one, icons change at once.
    Ref<ARectTransformVisibility> m_rtv;
    Ref<RectTransformAnimation> m_animation;
    Ref<Image> m_iconImg;
    Ref<Image> m_iconOutlineImg;

    RoutineHandle m_changeCoroutine;
    InteractionType m_currentType = InteractionType::None;
    CurrencyType m_currentCurrencyType = CurrencyType::Unknown;
    /// What a change that is under way does once the icon is swapped.
    bool m_showsAfterChange = false;
};

} // namespace Zorvik
