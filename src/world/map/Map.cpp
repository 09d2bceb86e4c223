/*
 * Makes the most recently created world the current one and passes its water level to the shaders
 * as a global value. CurrentRoot reads that same reference, so it has to allow for there being no
 * world.
 */
#include "world/map/Map.h"

#include "engine/Essentials.h"
#include "engine/render/Shader.h"
#include "world/entities/Entity.h"
#include "world/map/MapPools.h"

namespace Zorvik {

void Map::Describe(Fields& fields) {
    fields.Required("playerEntity", playerEntity);
    fields.Required("slotTransformPool", slotTransformPool);
    fields.Required("animatedBillPool", animatedBillPool);
    fields.Required("mapID", mapID);
    fields("m_waterLevel", m_waterLevel);
}

Ref<Transform> Map::CurrentRoot() {
    const Ref<Map> map = Current();
    return map ? &map->GetTransform() : nullptr;
}

void Map::OnCreate() {
    s_current = Ref<Map>(this);
    ShaderGlobals::SetFloat("Global_WaterLevel", m_waterLevel);
}

} // namespace Zorvik
