#pragma once

#include "core/loading/Singleton.h"
#include "engine/tween/Tween.h"

namespace Zorvik {

class Image;

/// Flashes the whole screen.
class FXManager : public Singleton<FXManager> {
public:
    void Describe(Fields& fields) override;

    /// Shows the colour at once and fades it out, on game time.
    void Flash(Color color, float duration = 0.5f);

private:
    Ref<Image> m_flashImg;
    Tween m_flashTween;
};

} // namespace Zorvik
