#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class RoundedImage;

/// Asks for one to five stars, and leads a happy player on to the store page.
class RatingPopup : public AUIPopup {
public:
    void Describe(Fields& fields) override;
    void OnLoad() override;
    void SetCanvasEnable(bool enable) override;

    /// Lights that many stars. With none, the player can only close.
    void SetRate(int amount);
    int rate() const { return m_rate; }

private:
    static constexpr int kStarCount = 5;

    void ShowLastRating();
    void OnCloseBtn();
    void OnRateBtn();

    Ref<ZorvikButton> m_closeBtn;
    Ref<ZorvikButton> m_rateBtn;
    std::vector<Ref<ZorvikButton>> m_starBtn;
    std::vector<Ref<RoundedImage>> m_starIcons;
    /// Of the stars that are lit, and of the others.
    Gradient m_lockedStarGradient;
    Gradient m_unlockedStarGradient;
    int m_rate = kStarCount;
};

} // namespace Zorvik
