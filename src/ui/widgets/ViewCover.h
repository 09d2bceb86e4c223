#pragma once

#include "engine/base/Static.h"
#include "engine/ui/RectTransform.h"

namespace Zorvik {

/// Marks a piece of the interface that hides the world behind it, such as the mission card, a counter, the joystick or
/// a button.
class ViewCover : public Widget {
public:
    /// Whether any of an area of the screen, in pixels from the bottom left, is under a cover that is shown. A point is
    /// an area too.
    static bool Hides(const Rect& area);
    /// What the cover hides now, in pixels; nothing while it is not shown.
    std::optional<Rect> HiddenArea() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsShown() const;

    static inline Static<std::vector<Ref<ViewCover>>> s_covers;
};

} // namespace Zorvik
