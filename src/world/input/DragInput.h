#pragma once

#include "world/input/InputArea.h"
#include "world/input/InputType.h"

namespace Zorvik {

/// An input that only reads the InputArea. Positions are pixels from its pivot.
class AreaInput : public InputType {
public:
    Vec2 position() const { return Area().touchPosition; }
    Vec2 startPosition() const { return Area().startTouchPosition; }

protected:
    static const InputArea& Area();
};

/// A drag over free screen.
class DragInput : public AreaInput {
public:
    void Load() override;

    bool isDragging() const { return Area().isMoving(); }
    Vec2 delta() const { return Area().delta; }
    Vec2 rawDelta() const { return Area().rawDelta; }
};

/// The same drag, taken apart by axis.
class SwerveInput : public AreaInput {
public:
    void Load() override;

    bool isSwerving() const { return Area().isMoving(); }
    /// Sideways, since the press.
    float offset() const { return Area().offset.x; }
    float rawOffset() const { return Area().rawOffset.x; }
    float deltaX() const { return Area().delta.x; }
    float rawDeltaX() const { return Area().rawDelta.x; }
    float deltaY() const { return Area().delta.y; }
    float rawDeltaY() const { return Area().rawDelta.y; }
};

} // namespace Zorvik
