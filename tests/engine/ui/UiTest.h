#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace Zorvik {

/// A screen on which one canvas unit is one pixel.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(Canvas::kReferenceSize);
    }

    /// Spawns a screen canvas around a comma-separated list of children, and runs a frame.
    void Show(std::string_view children) {
        Spawn(fmt::format("{{name: Root, rect: {{}}, components: [Canvas, Raycaster], children: [{}]}}", children));
        Step();
    }

    /// Where an object is on the screen: left, bottom, width and height, in whole pixels.
    std::array<int, 4> BoxOf(std::string_view name) {
        const Ref<RectTransform> rect = Find<RectTransform>(name);
        const Vec2 min = rect->LocalToScreen(rect->LocalRect().min).value();
        const Vec2 size = rect->LocalToScreen(rect->LocalRect().max).value() - min;
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(size.x), RoundToInt(size.y)};
    }
};

} // namespace Zorvik
