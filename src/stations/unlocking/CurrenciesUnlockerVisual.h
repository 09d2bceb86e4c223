#pragma once

#include "core/economy/CurrencyTable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace Zorvik {

class CurrencyDisplayHandler;
class Image;
class RectTransformAnimation;
class Text;

/// The plate of a pay zone: what is on sale, a row for each currency still owed, and a fill for the share paid.
class CurrenciesUnlockerVisual : public Component {
public:
    /// `LOCKED` is on sale; `SHOWED` is only announced.
    enum class VisualType { NONE, LOCKED, SHOWED };

    void Describe(Fields& fields) override;

    /// Adds a row for each currency with a price, and takes their sum as the whole of the fill.
    void Init(std::string_view titleText, const SharedCosts& costs);
    void UpdateLockedVisual(const CurrencyTable& costs);
    void UpdateVisualType(VisualType type);
    /// Swells under the player.
    void Open();
    void Close();
    void SetupTopIcon(bool isUpgrade);
    void SetupLockDisplay(uint64_t level);
    void SetCornerBounceLoopAnimation(bool active);
    void ToggleVisibility(bool visible);
    /// The ground that the plate and its ribbon cover before they swell, in the x and z of the plate's middle.
    std::optional<Rect> RestingArea() const;

    /// May be absent.
    Ref<Text> title;
    Ref<Transform> scaler;
    /// For a designer's own use; may be absent.
    Ref<Text> amountText;

private:
    void ScaleTo(float scale);

    Ref<CurrencyDisplayHandler> m_currencyCounterDisplayTemplate;
    Ref<Transform> m_currenciesVerticalContainer;
    Ref<RectTransformAnimation> m_strokeCornerAnimation;
    Ref<Image> m_fillImg;
    Ref<SceneObject> m_lockedVisualsHolder;
    Ref<SceneObject> m_ShowedVisualsHolder;
    Ref<SceneObject> m_unlockIconGO;
    Ref<SceneObject> m_upgradeIconGO;
    Ref<Text> m_lockLevelText;
    std::vector<Ref<CurrencyDisplayHandler>> m_currencyDisplays;
    uint64_t m_totalPrice = 0;
    Tween m_openTweener;
};

} // namespace Zorvik
