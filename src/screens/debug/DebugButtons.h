#pragma once

#include "core/economy/CurrencyType.h"
#include "engine/scene/Component.h"

namespace Zorvik {

class RectTransform;
class Sprite;
class ZorvikButton;

/// Answers the clicks of the button on its own object.
class ADebugBtn : public Component {
protected:
    void OnCreate() override;
    virtual void OnClick() = 0;
};

/// Opens the HUD.
class GamePanelDebugBtn final : public ADebugBtn {
    void OnClick() override;
};

/// Opens the main panel.
class MainPanelDebugBtn final : public ADebugBtn {
    void OnClick() override;
};

/// Opens the win panel, with its gain.
class WinDebugBtn final : public ADebugBtn {
    void OnClick() override;
};

/// Opens the lose popup.
class LoseDebugBtn final : public ADebugBtn {
    void OnClick() override;
};

/// Flies an amount of a currency to its counter or, with `Unknown`, that many sprites to a target for show.
class SpawnCoinDebugBtn final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnClick() const;

    Ref<ZorvikButton> m_btn;
    uint64_t m_quantity = 0;
    CurrencyType m_currencyType = CurrencyType::Unknown;
    Ref<Sprite> m_sprite;
    Ref<RectTransform> m_target;
};

} // namespace Zorvik
