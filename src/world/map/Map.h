#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

class AnimatedBillsPool;
class Entity;
class SlotTransformPool;

/// The root of a world.
class Map : public Component {
public:
    void Describe(Fields& fields) override;

    /// The world being played, from before the first of its stations is created; absent if there is none.
    static Ref<Map> Current() { return *s_current; }
    /// Its transform, under which loose things go so that they end with the world; absent if there is none.
    static Ref<Transform> CurrentRoot();

    Ref<Entity> playerEntity;
    Ref<SlotTransformPool> slotTransformPool;
    Ref<AnimatedBillsPool> animatedBillPool;
    std::string mapID;

protected:
    void OnCreate() override;

private:
    static inline Static<Ref<Map>> s_current;

    float m_waterLevel = 0;
};

} // namespace Zorvik
